/*
 * Asks for a meeting's title and length, and supplies the steps for saving the invitation: a
 * usable file name, a file dialog and a way to open the result. The form only collects answers,
 * which Title and Minutes read from its controls. The saving and opening steps are held as
 * replaceable functions in one shared desk.
 */
#include "dialogs/invitation.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TInvitationForm::TInvitationForm(QWidget* owner) : TForm(owner, ToolWindow, 280, 100)
{
    setObjectName(QStringLiteral("InvitationForm"));
    setWindowTitle(tr("Save Invitation"));
    TitleEdit = new QLineEdit(this);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setPlaceholderText(tr("Meeting", "an invitation's title when none is typed"));
    TitleEdit->setMaxLength(500);
    LengthEdit = new QSpinBox(this);
    LengthEdit->setObjectName(QStringLiteral("LengthEdit"));
    // From five minutes to a whole day. The arrows move by 15, from 30 to 45, but any whole minute
    // in the range can be typed.
    LengthEdit->setRange(5, 24 * 60);
    LengthEdit->setSingleStep(15);
    LengthEdit->setValue(30);
    LengthEdit->setSuffix(tr(" min", "a meeting's length in minutes: 30 min"));
    OkButton = new QPushButton(tr("&Save..."), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* fields = new QFormLayout;
    auto* titleLabel = new QLabel(tr("&Title:"), this);
    titleLabel->setBuddy(TitleEdit);
    auto* lengthLabel = new QLabel(tr("&Length:"), this);
    lengthLabel->setBuddy(LengthEdit);
    fields->addRow(titleLabel, TitleEdit);
    fields->addRow(lengthLabel, LengthEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // TForm's constructor fixed the size at 280 by 100. Those limits are lifted so that the layout
    // can fix the window at what the translated texts need.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OkButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    TitleEdit->setFocus();
}

QString TInvitationForm::Title() const
{
    // A title of spaces alone becomes empty here and falls back to the placeholder, so the user
    // gets the title the empty field showed.
    const QString typed = TitleEdit->text().simplified();
    return typed.isEmpty() ? TitleEdit->placeholderText() : typed;
}

int TInvitationForm::Minutes() const
{
    return LengthEdit->value();
}

InvitationDesk& InvitationDeskInUse()
{
    // One desk for the whole program, handed out by reference: a function replaced in it applies
    // to every later caller.
    static InvitationDesk desk{
        [](QWidget* parent, const QString& suggested) {
            // The pattern stays outside the words: the dialog reads it from the text's end.
            QFileDialog dialog(parent, TInvitationForm::tr("Save Invitation"), suggested,
                               TInvitationForm::tr("Calendar files") + QStringLiteral(" (*.ics)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Added to a name typed without an extension.
            dialog.setDefaultSuffix(QStringLiteral("ics"));
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                       ? dialog.selectedFiles().first()
                       : QString();
        },
        [](const QUrl& file) { return QDesktopServices::openUrl(file); }};
    return desk;
}

QString InvitationFileName(const QString& title)
{
    QString name;
    // Control characters are replaced before the spaces are tidied, so a tab becomes a dash and
    // not a space. "Q1/Q2 plan" ends as "Q1-Q2 plan.ics".
    for (const QChar c : title)
        name += c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ? u'-' : c;
    name = name.simplified();
    // A name of dots alone is no file's; 100 characters fit every file system's 255 bytes.
    if (name.isEmpty() || name.count(u'.') == name.size())
        name = QStringLiteral("meeting");
    if (name.size() > 100)
        name = name.left(100).trimmed();
    // The cut counts UTF-16 units and can split a pair: after 99 letters an emoji would leave only
    // its first half, which is dropped. The fallback name above ensures that there is a last
    // character to look at.
    if (name.back().isHighSurrogate())
        name.chop(1);
    return name + QStringLiteral(".ics");
}
