<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>le chemin du programme %1 ne peut pas être indiqué dans une entrée de démarrage automatique</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>le dossier %1 n&apos;a pas pu être créé (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>%1 n&apos;a pas pu être supprimé (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>même heure</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>%1 d&apos;avance</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>%1 de retard</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>Nuit polaire</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>Soleil de minuit</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Lever du soleil %1, coucher du soleil %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>Heures affichées&#xa0;: il y a %1&#xa0;; cliquez pour revenir à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>Heures affichées&#xa0;: dans %1&#xa0;; cliquez pour revenir à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (le fuseau horaire %2 est inconnu sur cet ordinateur)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>Suit l&apos;heure d&apos;été de cet ordinateur&#xa0;: une heure de plus tant qu&apos;elle est en vigueur, comme maintenant</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>Suit l&apos;heure d&apos;été de cet ordinateur&#xa0;: une heure de plus tant qu&apos;elle est en vigueur</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>Lever du soleil %1, pas de coucher du soleil</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>Pas de lever du soleil, coucher du soleil %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n j</numerusform>
            <numerusform>%n j</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>Au travail</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>Début du travail dans %n min</numerusform>
            <numerusform>Début du travail dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>Week-end</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>En dehors des heures de travail</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>Aucun jour de travail</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>Pas d&apos;heure&#xa0;: un décalage de %1 heures dépasse ±24. Modifiez l&apos;horloge pour indiquer un décalage compris entre −24 et 24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>Au travail jusqu&apos;à %1</numerusform>
            <numerusform>Au travail jusqu&apos;à %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Les horloges avancent de %1 le %2 à %3</numerusform>
            <numerusform>Les horloges avancent de %1 le %2 à %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Les horloges reculent de %1 le %2 à %3</numerusform>
            <numerusform>Les horloges reculent de %1 le %2 à %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>Jour férié&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>De retour au travail le %1 à %2</numerusform>
            <numerusform>De retour au travail le %1 à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>Aujourd&apos;hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1&#xa0;; jour férié&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: impossible de se connecter à l&apos;affichage X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1&#xa0;; klemora --help indique ce qui est accepté</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: l&apos;affichage X DISPLAY=%1 n&apos;a pas d&apos;écran de ce numéro</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: l&apos;affichage X DISPLAY=%1 ne répond pas&#xa0;; abandon après %2 s</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: le compositeur Wayland (WAYLAND_DISPLAY=%1) ne répond pas&#xa0;; abandon après %2 s</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: impossible de se connecter au compositeur Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: la plateforme Wayland de Qt n&apos;est pas installée (paquet Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>le compositeur n&apos;offre aucune layer shell (zwlr_layer_shell_v1) où s&apos;ancrer</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1&#xa0;; la barre est une fenêtre ordinaire</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>ce Klemora a été compilé sans l&apos;ancrage sous Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1&#xa0;; ancrage via XWayland avec des struts X11 à la place</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, et %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>aucun affichage X n&apos;est défini (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» n&apos;accepte aucune valeur</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>impossible de lire la ligne de commande</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: impossible d&apos;écrire la réponse sur la sortie standard (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>choisissez une seule option parmi --print, --json et --waybar</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>choisissez une seule option parmi --show-at, --show-now et --planner</translation>
    </message>
    <message>
        <source>Usage: klemora [option]
A world-clock bar for the desktop: one clock a button, in a strip
across the top of the screen, with a menu to add and arrange them.

Options:
  -h, --help     show this help and end
  -v, --version  show the version and end
  --print        each clock as the bar reads it, one a line, and end
  --json         the clocks as JSON, and end
  --waybar       the clocks as a line for a waybar module, and end
  --at TEXT      those at the time TEXT here (9:30, 2027-03-10 09:30)
                 or at a place (&quot;3pm PST&quot;, &quot;10am Tokyo&quot;)
  --show-at TEXT show that moment on the running bar
  --show-now     the running bar back to now
  --planner      open the running bar&apos;s meeting planner

The clocks and display options are kept in
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf where XDG_CONFIG_HOME is not set).
SIGTERM, SIGINT and SIGHUP end it as Exit does, saving the clocks.
More in klemora(1).</source>
        <translation>Utilisation&#xa0;: klemora [option]
Une barre d&apos;horloges mondiales pour le bureau&#xa0;: une horloge par bouton,
dans une bande en haut de l&apos;écran, avec un menu pour les ajouter et les ranger.

Options&#xa0;:
  -h, --help     afficher cette aide et terminer
  -v, --version  afficher la version et terminer
  --print        afficher chaque horloge comme la barre l&apos;affiche, une par ligne, et terminer
  --json         afficher les horloges en JSON et terminer
  --waybar       afficher les horloges sur une ligne pour un module waybar et terminer
  --at TEXT      la même sortie pour l&apos;heure locale TEXT (9:30, 2027-03-10 09:30)
                 ou pour l&apos;heure d&apos;un lieu («&#xa0;3pm PST&#xa0;», «&#xa0;10am Tokyo&#xa0;»)
  --show-at TEXT afficher ce moment sur la barre en cours d&apos;exécution
  --show-now     ramener la barre en cours d&apos;exécution à l&apos;heure actuelle
  --planner      ouvrir la fenêtre «&#xa0;Planifier une réunion&#xa0;» de la barre en cours d&apos;exécution

Les horloges et les options d&apos;affichage sont conservées dans
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf si XDG_CONFIG_HOME n&apos;est pas défini).
SIGTERM, SIGINT et SIGHUP agissent comme «&#xa0;Quitter&#xa0;» et enregistrent les horloges.
Plus de détails dans klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 n&apos;est pas une connexion à un compositeur Wayland</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1.</source>
        <comment>a message, then a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.

%2</source>
        <comment>a note, its full stop, a blank line, the next note</comment>
        <translation>%1.

%2</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour l&apos;encodage de la date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour l&apos;encodage de l&apos;heure</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>Résultat du formatage plus long que 4096 caractères</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>Les jours fériés nécessitent la bibliothèque des jours fériés de Debian 13 (le paquet libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>un périphérique en mode caractère, pas un fichier</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>un périphérique en mode bloc, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>il fait %1 Mo, plus que les %2 Mo qu&apos;un fichier de configuration peut contenir</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>un autre programme le tenait verrouillé</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora est déjà en cours d&apos;exécution sur cet affichage</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>Rappeler dans 10 min</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 lu comme %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>ne peut pas être lu comme une heure</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 peut désigner plus d&apos;un fuseau horaire</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>l&apos;horloge n&apos;a pas d&apos;heure à partir de laquelle le lire</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 lu comme %2, en %3 à cette date</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>aucun lieu ni fuseau horaire nommé %1 n&apos;est connu</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>La liste des villes (libgeonames.so.0) ne peut pas être lue&#xa0;: elle est endommagée. Les villes restent introuvables tant qu&apos;elle n&apos;est pas réinstallée (paquet Debian libgeonames0)&#xa0;; les pays et les fuseaux horaires, eux, sont toujours trouvés.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 %2, %3 here</source>
        <comment>9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 à %2, %3 ici</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Les jours de travail</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Rappel à %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>Rappel manqué à %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%1 affichera la même heure que %2 jusqu&apos;au %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 affichera la même heure que %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%1 aura %2 d&apos;avance sur %3 jusqu&apos;au %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 aura %2 d&apos;avance sur %3.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%1 aura %2 de retard sur %3 jusqu&apos;au %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 aura %2 de retard sur %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1&#xa0;: à %2, les horloges avancent de %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1&#xa0;: à %2, les horloges reculent de %3.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>Rappels dont l&apos;heure ici se décale&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>Changement d&apos;heure à %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 est prévu à %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: impossible de lire «&#xa0;%1&#xa0;» comme une heure locale&#xa0;; saisissez-la sous la forme 9:30, 9:30 pm ou 2027-03-10 09:30</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; indiquez plutôt le fuseau horaire&#xa0;: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: «&#xa0;%1&#xa0;»&#xa0;: aucun lieu ni fuseau horaire nommé «&#xa0;%2&#xa0;» n&apos;est connu&#xa0;; indiquez une ville, un fuseau horaire (%3) ou un décalage (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>un caractère NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>du texte qui n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>un nom de section sans son ] fermant</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>la section [%1] apparaît une deuxième fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un paramètre (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>une valeur entre guillemets sans guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 apparaît une deuxième fois</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>Le fichier de configuration %1 est un lien vers %2, qui n&apos;existe pas. Klemora démarre sans paramètres enregistrés et crée %2 lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu&#xa0;: %2. Klemora démarre sans les paramètres qu&apos;il contient et laisse le fichier tel quel&#xa0;; tant qu&apos;il n&apos;est pas réparé ou mis de côté, ce que Klemora enregistre va dans %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (lien vers %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>le fichier de configuration %1 est inaccessible (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>le dossier %1 n&apos;a pas pu être créé (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>un autre programme tenait le fichier de configuration %1 verrouillé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>le fichier de configuration %1 ne peut pas être lu (%2), il a donc été laissé tel quel</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>le fichier de configuration %1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>le fichier de configuration %1 contient du texte qui n&apos;a pas pu être lu (%2), et aucune copie complète n&apos;a pu en être conservée (%3), il a donc été laissé tel quel. Libérez de la place sur le disque ou mettez le fichier de côté</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Le fichier de configuration %1 a été modifié par un autre programme pendant que Klemora tournait&#xa0;; cette version a été conservée sous %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>le fichier de configuration %1 n&apos;a pas pu être remplacé (%2)&#xa0;; il contient ce qu&apos;il contenait auparavant</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>le fichier de configuration %1 a été remplacé, mais n&apos;a peut-être pas atteint le disque (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>Rien n&apos;est perdu&#xa0;: ce qui devait être enregistré est conservé en entier dans %1. Une fois la cause corrigée, mettez ce fichier à la place du fichier de configuration</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>Ce qui devait être enregistré n&apos;a pu être conservé nulle part ailleurs non plus (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>le fichier de configuration %1 a été modifié par un autre programme pendant que Klemora tournait, et aucune copie de cette version n&apos;a pu être conservée (%2), il a donc été laissé tel quel. Libérez de la place sur le disque ou mettez le fichier de côté</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>la copie relue ne correspondait pas à l&apos;original</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>Le fichier de configuration %1 contient du texte qui n&apos;a pas pu être lu (%2)&#xa0;; une copie en a été conservée sous %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>Le fichier de configuration %1 contient du texte qui n&apos;a pas pu être lu (%2), et aucune copie n&apos;a pu en être conservée (%3)&#xa0;; il ne sera pas remplacé tant que ce ne sera pas possible</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>Les paramètres contiennent %n horloge&#xa0;; seules les %1 premières ont été chargées. Les autres restent telles quelles dans %2</numerusform>
            <numerusform>Les paramètres contiennent %n horloges&#xa0;; seules les %1 premières ont été chargées. Les autres restent telles quelles dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%1 et %2 de l&apos;horloge n°&#xa0;%3 dans %4 ne désignent aucun lieu sur la Terre&#xa0;; l&apos;horloge n&apos;indique ni lever ni coucher du soleil tant qu&apos;elles n&apos;y sont pas corrigées ou qu&apos;une ville ne lui est pas de nouveau attribuée. Elles restent telles quelles dans le fichier</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>Le format d&apos;heure %1 dans %2 n&apos;est pas un nombre&#xa0;; les horloges affichent 14:03:22 (format 0) jusqu&apos;à ce qu&apos;un autre soit choisi avec «&#xa0;Options&#xa0;» dans le menu</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>Le format d&apos;heure %1 dans %2 n&apos;est aucune des valeurs 0 à 3&#xa0;; les horloges affichent la date et l&apos;heure complètes jusqu&apos;à ce qu&apos;un format soit choisi avec «&#xa0;Options&#xa0;» dans le menu</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1&#xa0;: la valeur «&#xa0;%2&#xa0;» dans %3</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>Le nombre d&apos;horloges dans %1, %2, n&apos;est pas un nombre entier à partir de 0. Les horloges qui y sont enregistrées ne sont pas affichées cette fois et restent dans le fichier&#xa0;; Klemora les compte lors de l&apos;enregistrement, afin qu&apos;elles s&apos;affichent au prochain démarrage</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1&#xa0;: la valeur «&#xa0;%2&#xa0;» de l&apos;horloge n°&#xa0;%3 («&#xa0;%4&#xa0;») dans %5. Cette horloge et les suivantes ne sont pas affichées et restent telles quelles dans le fichier&#xa0;: corrigez-y la valeur, puis relancez Klemora</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1&#xa0;: la valeur «&#xa0;%2&#xa0;» de l&apos;horloge n°&#xa0;%3 dans %4. Cette horloge et les suivantes ne sont pas affichées et restent telles quelles dans le fichier&#xa0;: corrigez-y la valeur, puis relancez Klemora</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1&#xa0;: l&apos;horloge n°&#xa0;%2 («&#xa0;%3&#xa0;») dans %4. Les horloges suivantes restent telles quelles dans le fichier et s&apos;affichent au prochain démarrage&#xa0;; modifiez ou supprimez celle-ci</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>Les heures de travail %1, %2 et %3 de l&apos;horloge n°&#xa0;%4 dans %5 ne peuvent pas être lues (heures sous la forme 09:00, jours sous la forme 1,2,3,4,5 à partir du lundi)&#xa0;; l&apos;horloge suit les heures de travail habituelles de son lieu jusqu&apos;à ce qu&apos;elles soient de nouveau définies dans «&#xa0;Planifier une réunion&#xa0;». Elles restent telles quelles dans le fichier</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%1 dans %2 ne vaut ni 0 ni 1&#xa0;; la valeur est prise comme %3 (%4) jusqu&apos;à ce que les options soient fermées avec «&#xa0;Fermer&#xa0;», qui écrit 0 ou 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>le nom du jour est affiché</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>le nom du jour n&apos;est pas affiché</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>chaque horloge est aussi large que son propre libellé</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>chaque horloge est aussi large que la plus large</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>les horloges en dehors des heures de travail sont assombries</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>les horloges en dehors des heures de travail ne sont pas assombries</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%1 de l&apos;horloge n°&#xa0;%2 dans %3 ne vaut ni 0 ni 1&#xa0;; la valeur est prise comme %4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>l&apos;horloge suit l&apos;heure d&apos;été de cet ordinateur</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>l&apos;horloge ne suit pas l&apos;heure d&apos;été de cet ordinateur</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>Le rappel n°&#xa0;%1 dans %2 ne peut pas être lu (%3)&#xa0;; il ne se déclenche pas tant que cela n&apos;y est pas corrigé, et il reste tel quel dans le fichier</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>les changements d&apos;heure sont annoncés à l&apos;avance</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>les changements d&apos;heure ne sont pas annoncés à l&apos;avance</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>Horloges mondiales pour votre bureau</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (compilation %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>À propos de Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>une boîte de dialogue ou un menu de la barre est ouvert&#xa0;; fermez-le d&apos;abord</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>le texte dépasse %1 caractères</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1&#xa0;; indiquez l&apos;un de ces fuseaux horaires&#xa0;: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>la barre affiche les heures jusqu&apos;à un an avant ou après maintenant</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>un décalage de plus d&apos;un an</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>il n&apos;y a pas d&apos;horloge %1 sur la barre, qui compte %n horloge</numerusform>
            <numerusform>il n&apos;y a pas d&apos;horloge %1 sur la barre, qui compte %n horloges</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: aucun bus de session pour joindre la barre (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: aucune barre ne tourne sur cet affichage</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>Calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planifier une réunion...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, semaine %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Aujourd&apos;hui à %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>Jour férié&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (jour non chômé)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;Jours fériés en %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1&#xa0;: %2 (%3), jour non chômé</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>Aucun jour férié pour ces horloges en %1.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>Utiliser l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Libellé&#xa0;:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>Décalage GMT&#xa0;:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>Tronqué à %1 caractères&#xa0;: aucun lieu n&apos;a un nom plus long</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>Aucun (décalage fixe)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>Le libellé fait %n caractère&#xa0;; une horloge peut en afficher au plus %1. Raccourcissez-le.</numerusform>
            <numerusform>Le libellé fait %n caractères&#xa0;; une horloge peut en afficher au plus %1. Raccourcissez-le.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>Le décalage actuel de %1&#xa0;: l&apos;horloge suit les règles propres au fuseau, heure d&apos;été comprise</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora n&apos;a trouvé aucun lieu nommé «&#xa0;%1&#xa0;»&#xa0;: aucune ville, aucun pays ni aucun fuseau horaire de ce nom. Tapez quelques lettres de l&apos;un d&apos;eux et choisissez-le dans la liste, ou choisissez «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>Le fuseau horaire s&apos;appelle «&#xa0;%1&#xa0;», sans le dossier qui le précède.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>Le fuseau horaire %1 est inconnu sur cet ordinateur (le paquet tzdata est-il installé&#xa0;?), l&apos;horloge ne pourrait donc pas tenir son heure. Choisissez «&#xa0;%2&#xa0;» et indiquez plutôt le décalage.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>24-hour time with seconds</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <comment>24-hour time</comment>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm:ss pm</source>
        <comment>12-hour time with seconds</comment>
        <translation>h:mm:ss pm</translation>
    </message>
    <message>
        <source>h:mm pm</source>
        <comment>12-hour time</comment>
        <translation>h:mm pm</translation>
    </message>
    <message>
        <source>Show day name</source>
        <translation>Afficher le nom du jour</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>Horloges de taille variable</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>Assombrir les horloges en dehors des heures de travail</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>Annoncer les changements d&apos;heure deux jours à l&apos;avance</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>En bas de l&apos;écran</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>Une barre sur chaque écran</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>Enregistrer l&apos;invitation</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>Réunion</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Fichiers de calendrier</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>menu</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>Ajouter une horloge&#xa0;: cliquez ici, puis sur «&#xa0;Ajouter...&#xa0;»</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>L&apos;horloge «&#xa0;%1&#xa0;» suit le fuseau horaire «&#xa0;%2&#xa0;», absent de la base des fuseaux horaires de cet ordinateur (le paquet tzdata est-il installé&#xa0;?)&#xa0;; elle affiche à la place son décalage enregistré. Modifiez l&apos;horloge pour choisir un autre fuseau</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mo&amp;nter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>&amp;Copier les heures</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Ajouter une horloge</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>Modifier l&apos;horloge</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>Voulez-vous vraiment supprimer cette horloge&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>Le libellé de l&apos;horloge n°&#xa0;%1 dans %2 fait %n caractère, plus que les %3 qu&apos;une horloge peut afficher&#xa0;; il est affiché tronqué. Modifiez l&apos;horloge pour le raccourcir</numerusform>
            <numerusform>Le libellé de l&apos;horloge n°&#xa0;%1 dans %2 fait %n caractères, plus que les %3 qu&apos;une horloge peut afficher&#xa0;; il est affiché tronqué. Modifiez l&apos;horloge pour le raccourcir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>%n autre message de ce type</numerusform>
            <numerusform>%n autres messages de ce type</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (par exemple «&#xa0;%1&#xa0;», sans le dossier qui le précède)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1&#xa0;: le moment à afficher est hors des années 1 à 9999. Mettez l&apos;horloge de cet ordinateur à l&apos;heure</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1&#xa0;: l&apos;horloge n°&#xa0;%2 («&#xa0;%3&#xa0;») est décalée de %4 heures par rapport à UTC, plus qu&apos;une heure du jour ne peut en représenter. Modifiez l&apos;horloge et indiquez un décalage compris entre −24 et 24 heures</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planifier une réunion...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>pas d&apos;heure</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>Convertir l&apos;&amp;heure...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>L&apos;horloge «&#xa0;%1&#xa0;» suit les jours fériés de «&#xa0;%2&#xa0;», que la bibliothèque des jours fériés de cet ordinateur ne connaît pas&#xa0;; elle n&apos;affiche aucun jour férié. Choisissez-en d&apos;autres dans «&#xa0;Planifier une réunion...&#xa0;», «&#xa0;Heures de travail...&#xa0;»</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>Ca&amp;lendrier...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>Rapp&amp;els...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Me &amp;rappeler...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>Le fichier de configuration %1 a été modifié alors que Klemora avait une modification qu&apos;il n&apos;avait pas encore pu enregistrer. Klemora continue d&apos;afficher la sienne&#xa0;; son prochain enregistrement l&apos;écrira et conservera l&apos;autre version à côté du fichier</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Le fichier de configuration %1 a été modifié, mais ne peut pas être lu en entier (%2). Klemora continue d&apos;afficher ce qu&apos;il affichait&#xa0;; une fois le fichier réparé, il est relu</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Le fichier de configuration %1 a été modifié, mais ses options ne peuvent pas être lues (%2). Klemora continue d&apos;afficher ce qu&apos;il affichait&#xa0;; une fois le fichier réparé, il est relu</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>&amp;Convertir l&apos;heure copiée</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>il dépasse %1 caractères&#xa0;; copiez seulement l&apos;heure</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → affichée</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>Copiez une heure comme «&#xa0;3pm PST&#xa0;» ou «&#xa0;10am Tokyo&#xa0;», puis choisissez de nouveau «&#xa0;Convertir l&apos;heure copiée&#xa0;»</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>Rien n&apos;est copié. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>Le texte copié «&#xa0;%1&#xa0;» n&apos;a pas été affiché&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora continue d&apos;afficher ce qu&apos;il affichait&#xa0;; une fois le fichier réparé, il est relu</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Klemora n&apos;a pas pu être configuré pour démarrer à l&apos;ouverture de session&#xa0;: %1. Corrigez la cause, ou créez dans le dossier un lien vers son entrée de menu, comme l&apos;indique le README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora démarre toujours à l&apos;ouverture de session&#xa0;: %1. Supprimez ce fichier à la main</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>%n autre horloge ne tient pas sur l&apos;écran&#xa0;: cliquez pour l&apos;afficher</numerusform>
            <numerusform>%n autres horloges ne tiennent pas sur l&apos;écran&#xa0;: cliquez pour les afficher</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>Aucune place réservée à la barre sur %1</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>La barre sur %1 n’y réserve aucune place&#xa0;: ce bord de l’écran n’est pas le bord de l’ensemble des écrans, d’où le serveur X mesure la place réservée (un écran moins haut que celui d’à côté). Des fenêtres peuvent passer sous la barre&#xa0;; placez-la sur l’autre bord pour qu’elles ne la recouvrent pas.</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Jour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>heures de travail</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>en dehors des heures de travail</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1&#xa0;; tout le monde est au travail</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;Heures de travail...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>Ajoutez des horloges à la barre pour planifier une réunion entre elles.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>Tout le monde est au travail&#xa0;: %1, heure de %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une date. Saisissez-la sous la forme %2, ou seulement le jour du mois.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>À aucun moment de cette journée tout le monde n&apos;est au travail. Le moins d&apos;horloges hors de leurs heures de travail&#xa0;: %1, heure de %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>À %2, le %1 n&apos;a pas existé&#xa0;: les horloges y ont sauté toute la journée.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>Tout le monde est au travail toute la journée</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>À aucun moment de cette journée tout le monde n&apos;est au travail. Le moins d&apos;horloges hors de leurs heures de travail&#xa0;: toute la journée</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. Laissées de côté, car elles ne peuvent pas afficher d&apos;heure&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>En dehors des heures de travail</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>Tout le monde au travail</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short date, then a time: Thu 17 9:00</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a clock&apos;s label, then its time: London 15:00</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between the times of clocks</comment>
        <translation> · </translation>
    </message>
    <message>
        <source>%1, public holiday: %2</source>
        <comment>a clock&apos;s label, then its holiday</comment>
        <translation>%1, jour férié&#xa0;: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>jour férié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>À aucun moment du %1 tout le monde n&apos;est au travail (jour férié à %2). Le moins d&apos;horloges hors de leurs heures de travail&#xa0;: toute la journée</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>À aucun moment du %1 tout le monde n&apos;est au travail (jour férié à %2). Le moins d&apos;horloges hors de leurs heures de travail&#xa0;: %3, heure de %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>La barre affiche les heures jusqu&apos;à un an avant ou après l&apos;heure actuelle. Choisissez un jour du %1 au %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>&amp;Enregistrer l&apos;invitation...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora n&apos;a pas pu enregistrer l&apos;invitation sous %1&#xa0;: %2. Choisissez un autre dossier ou un autre nom.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>L&apos;invitation est enregistrée sous %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;Ouvrir dans le calendrier</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre les fichiers de calendrier. Ajoutez vous-même %1 à votre calendrier depuis cet emplacement.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Me &amp;rappeler...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>À %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Répétition&#xa0;:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une heure. Saisissez-la sous la forme %2, ou 9, 0930, 21:45 ou 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une date. Saisissez-la sous la forme %2, ou seulement le jour du mois.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 à %2 est déjà passé. Choisissez un jour à partir d&apos;aujourd&apos;hui.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>Selon son horloge</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>Prochain, ici</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>Aucun rappel pour l&apos;instant. Créez-en un avec «&#xa0;Me rappeler...&#xa0;» dans le menu d&apos;une horloge.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>Pas d&apos;heure</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>Supprimer le rappel %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>Klemora sur %1</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%1 n&apos;a pas existé à %2 le %3&#xa0;: les horloges ont été avancées. La barre affiche %4, la première heure qui suit.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>À %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une heure. Saisissez-la sous la forme %2, ou 9, 0930, 21:45 ou 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une date. Saisissez-la sous la forme %2, ou seulement le jour du mois.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>Convertir l&apos;heure</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>La barre affiche les heures jusqu&apos;à un an avant ou après l&apos;heure actuelle&#xa0;: à %1, du %2 au %3. Choisissez une heure entre les deux.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Me &amp;rappeler...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 peut désigner plus d&apos;un fuseau horaire&#xa0;: %2. Saisissez plutôt le fuseau horaire ou une ville.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>À %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Début&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>Horaires &amp;habituels du lieu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora ne peut pas lire «&#xa0;%1&#xa0;» comme une heure. Saisissez-la sous la forme %2, ou 9, 0930, 17:30 ou 5:30 pm.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;Jours fériés&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>Habituels du lieu&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>Habituels du lieu&#xa0;: %1</translation>
    </message>
</context>
</TS>
