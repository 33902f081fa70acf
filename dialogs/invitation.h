#pragma once

#include "dialogs/form.h"

#include <QString>
#include <QUrl>
#include <functional>

class QLineEdit;
class QPushButton;
class QSpinBox;

// What an invitation to a meeting is called and how long the meeting lasts, asked before it is
// saved; the title focused first.
class TInvitationForm : public TForm
{
    Q_OBJECT
public:
    explicit TInvitationForm(QWidget* owner);

    QLineEdit* TitleEdit = nullptr;
    QSpinBox* LengthEdit = nullptr; // minutes
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The title typed, or the usual one for none.
    QString Title() const;
    int Minutes() const;
};

// Where an invitation is saved and how it is handed on, replaceable in tests: the file chosen
// in a dialog that suggests a name (empty: not saved), and the desktop's program for calendar
// files opened on it (false where there is none).
struct InvitationDesk
{
    std::function<QString(QWidget* parent, const QString& suggested)> ChooseFile;
    std::function<bool(const QUrl& file)> Open;
};
InvitationDesk& InvitationDeskInUse();

// A file name for a title: what a file system takes, short enough for any of them.
QString InvitationFileName(const QString& title);
