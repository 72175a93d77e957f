<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CrashNotice</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+44"/>
        <source>Tidelumen stopped unexpectedly. Start it again to go on.</source>
        <translation>Tidelumen s’est arrêté de façon inattendue. Relancez-le pour continuer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tidelumen stopped unexpectedly. A report was written to %1. Start Tidelumen again to go on; if it stops again, send that report with a few words on what you were doing.</source>
        <translation>Tidelumen s’est arrêté de façon inattendue. Un rapport a été écrit dans %1. Relancez Tidelumen pour continuer ; s’il s’arrête encore, envoyez ce rapport avec quelques mots sur ce que vous faisiez.</translation>
    </message>
</context>
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <location filename="../src/keyboardview/dallkeysshowpage.ui" line="+9"/>
        <source>DAllKeysShowPage</source>
        <translation>DAllKeysShowPage</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+19"/>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Normal Keys</source>
        <translation>Touches normales</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Special Keys</source>
        <translation>Touches spéciales</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+148"/>
        <source>Tidelumen is already running but does not answer. End it or wait for it, then start Tidelumen again.</source>
        <translation>Tidelumen est déjà lancé mais ne répond pas. Fermez-le ou attendez-le, puis relancez Tidelumen.</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <location filename="../src/macro/dcatchkeyandmouseitem.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../src/macro/dcatchkeyandmouseitem.cpp" line="+66"/>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <location filename="../src/keyassign/dchangprofilepage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/keyassign/dchangprofilepage.cpp" line="+27"/>
        <source>Assign Profile</source>
        <translation>Attribuer un profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <location filename="../src/keyassign/dchangekeypage.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+23"/>
        <source>Remap Key</source>
        <translation>Réassigner</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+1"/>
        <source>Remap with key?</source>
        <translation>Réassigner à quelle touche ?</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <location filename="../src/widgets/dcustomeventtipexplain.cpp" line="+44"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.ui" line="+80"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+310"/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location line="+467"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Function:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <location line="+303"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+256"/>
        <source>NULL</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-261"/>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/device/ddevicepage.cpp" line="+1148"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-243"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remap Key</source>
        <translation>Réassigner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch Profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch Application</source>
        <translation>Lancer une appli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard Light</source>
        <translation>Éclairage clavier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atmosphere Light</source>
        <translation>Éclairage ambiant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Config</source>
        <translation>Fonctions clavier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+200"/>
        <source>Please select one Key first</source>
        <translation>Veuillez d&apos;abord sélectionner une touche</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Operate failed</source>
        <translation>Échec de l&apos;opération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting failed because the text is empty</source>
        <translation>Échec du réglage : le texte est vide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <location filename="../src/lighting/dcustomlightlistitem.ui" line="+7"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Custom Light Item</source>
        <translation>Éclairage perso</translation>
    </message>
    <message>
        <location filename="../src/lighting/dcustomlightlistitem.cpp" line="+52"/>
        <source>Alphabets</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WASD+Arrows</source>
        <translation>WASD+flèches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom %1</source>
        <translation>Personnalisé %1</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <location filename="../src/appcore/ddatamanager.cpp" line="+50"/>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>%1 could not be written; the change was not made</source>
        <translation>Impossible d&apos;écrire %1 ; la modification n&apos;a pas été effectuée</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <location filename="../src/device/ddevicepage.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Device List</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <location line="+472"/>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+268"/>
        <location line="+214"/>
        <source>The number of profile has reached the maximum</source>
        <translation>Le nombre maximal de profils est atteint</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Échec de la création : le nœud d&apos;index existe déjà, veuillez vérifier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create profile successful</source>
        <translation>Profil créé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Need keep at least one profile</source>
        <translation>Au moins un profil doit être conservé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete profile successful</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Profile name can&apos;t empty</source>
        <translation>Le nom du profil ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another profile is already named &quot;%1&quot;</source>
        <translation>Un autre profil s’appelle déjà « %1 »</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Create profile failed: %1</source>
        <translation>Échec de la création du profil : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete profile failed: %1</source>
        <translation>Échec de la suppression du profil : %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Modify profile info failed: %1</source>
        <translation>Échec de la modification du profil : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modify profile info successful</source>
        <translation>Profil modifié</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This index node non-existent</source>
        <translation>Ce nœud d&apos;index n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Export profile failed: %1</source>
        <translation>Échec de l’exportation du profil : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export profile successful</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export profile failed</source>
        <translation>Échec de l&apos;exportation du profil</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open profile file</source>
        <translation>Ouvrir un fichier de profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile files(*.xml)</source>
        <translation>Fichiers de profil(*.xml)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select import file first</source>
        <translation>Veuillez d&apos;abord choisir un fichier à importer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import profile failed: %1</source>
        <translation>Échec de l&apos;importation du profil : %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import profile successful</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import profile failed</source>
        <translation>Échec de l&apos;importation du profil</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+72"/>
        <source>The text of the key cannot be pasted: the keyboard layout has no Ctrl key, or there is no X server</source>
        <translation>Impossible de coller le texte de la touche : la disposition du clavier n&apos;a pas de touche Ctrl, ou il n&apos;y a pas de serveur X</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+87"/>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+6"/>
        <source>Operate failed</source>
        <translation>Échec de l&apos;opération</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-16"/>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <location filename="../src/device/lighthandover.cpp" line="+134"/>
        <source>The custom light could not be saved</source>
        <translation>Impossible d&apos;enregistrer l&apos;éclairage perso</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="-564"/>
        <source>The profile folder %1 cannot be created; profiles cannot be saved</source>
        <translation>Impossible de créer le dossier de profils %1 ; les profils ne peuvent pas être enregistrés</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The profile file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Le fichier de profils était endommagé et a été réinitialisé ; la copie endommagée a été conservée sous %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <location filename="../src/devicelink/magneticreports.cpp" line="+134"/>
        <location line="+17"/>
        <source>The key calibration successful</source>
        <translation>Calibrage de la touche réussi</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The key calibration is running</source>
        <translation>Calibrage de la touche en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <location line="+5"/>
        <source>The key calibration failed</source>
        <translation>Échec du calibrage de la touche</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+495"/>
        <source>The keyboard or profile shown changed before the answer: nothing was done</source>
        <translation>Le clavier ou le profil affiché a changé avant la réponse : rien n&apos;a été fait</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <location filename="../src/firmware/dfirwareinfoshow.ui" line="+14"/>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <location line="+54"/>
        <location filename="../src/firmware/dfirwareinfoshow.cpp" line="+30"/>
        <source>Firmware Info</source>
        <translation>Infos firmware</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <location filename="../src/keyassign/dhotkeypage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+29"/>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-18"/>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+3"/>
        <source>Lock computer</source>
        <translation>Verrouiller l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>My computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+1"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-2"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+5"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <location filename="../src/trigger/dkeycalibrationexplaindia.cpp" line="+112"/>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Activez d&apos;abord le mode de calibrage des touches ;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Select one key;</source>
        <translation>2. Sélectionnez une touche ;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Cliquez sur « Calibrer » ;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Press the selected key;</source>
        <translation>4. Appuyez sur la touche sélectionnée ;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Return key calibration results;</source>
        <translation>5. Le résultat du calibrage s&apos;affiche ;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set the required press key duration for triggering.</source>
        <translation>Définit la durée d&apos;appui nécessaire pour le déclenchement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Lorsque le calibrage de toutes les touches est activé, appuyez sur toutes les touches pour terminer le calibrage.</translation>
    </message>
</context>
<context>
    <name>DKeyCapturePage</name>
    <message>
        <location filename="../src/keyassign/dkeycapturepage.cpp" line="+66"/>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <location filename="../src/keyassign/dkeycombinationpage.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+25"/>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+1"/>
        <source>Enter key?</source>
        <translation>Saisir une touche ?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+36"/>
        <source>Key Config</source>
        <translation>Fonctions clavier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switch loop</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-22"/>
        <source>Lock win</source>
        <translation>Verrouiller Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Unlock win</source>
        <translation>Déverrouiller Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Lock keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Power query</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+2"/>
        <source>USB switching</source>
        <translation>Passer en USB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>2.4G switching</source>
        <translation>Passer en 2.4G</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-13"/>
        <source>Lock/Unlock Win</source>
        <translation>Verr./déverr. Win</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <location filename="../src/keyassign/dkeydisablepage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dkeydisablepage.cpp" line="+22"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>NULL</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/keyassign/dkeydisablepage.cpp" line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeydisablepage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <location filename="../src/keyassign/dkeywithapppage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="+27"/>
        <location line="+39"/>
        <source>Select App</source>
        <translation>Choisir une appli</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="-38"/>
        <source>Please select the path where your app is located</source>
        <translation>Veuillez sélectionner l&apos;emplacement de votre application</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="+1"/>
        <source>Select application</source>
        <translation>Choisir une application</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <location filename="../src/keyassign/dkeywithtextpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+26"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Enter text ...</source>
        <translation>Saisir le texte…</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+47"/>
        <source>Keyboard Light</source>
        <translation>Éclairage clavier</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="-29"/>
        <source>Overall light</source>
        <translation>Éclairage global</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Éclairage interactif</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>All light</source>
        <translation>Tous les éclairages</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Luminosité +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Luminosité -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Vitesse +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Vitesse -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction +1</source>
        <translation>Direction +1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction -1</source>
        <translation>Direction -1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction Loop</source>
        <translation>Direction en boucle</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Mode multicolore</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Changer couleur haute</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Changer couleur basse</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close all</source>
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close back light</source>
        <translation>Éteindre l&apos;éclairage</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Stop back light</source>
        <translation>Figer l&apos;éclairage</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Light recording</source>
        <translation>Enregistrement lumineux</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 1</source>
        <translation>Perso 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 2</source>
        <translation>Perso 2</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.ui" line="+6"/>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+279"/>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <location line="+291"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Direction:</source>
        <translation>Direction :</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Light mode</source>
        <translation>Mode d&apos;éclairage</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <location line="+219"/>
        <location line="+1"/>
        <source>Full color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <location line="+49"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Top color</source>
        <translation>Couleur haute</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Bottom color</source>
        <translation>Couleur basse</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+54"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <source>Custom light</source>
        <translation>Éclairage perso</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-8"/>
        <location line="+191"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+18"/>
        <location line="+21"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-18"/>
        <location line="+22"/>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-24"/>
        <location line="+21"/>
        <source>Breath</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-20"/>
        <location line="+21"/>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <location line="-8"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-14"/>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-1"/>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+10"/>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-8"/>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-2"/>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+187"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+2"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="-186"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+3"/>
        <source>Fireworks</source>
        <translation>Feux d&apos;artifice</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Speed Respond</source>
        <translation>Vitesse de frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-7"/>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+14"/>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+2"/>
        <source>Close</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard/Ambient</source>
        <translation>Clavier/Ambiance</translation>
    </message>
    <message>
        <location filename="../src/lighting/customlightlist.cpp" line="+138"/>
        <source>Two custom lights must be in use to swap one</source>
        <translation>Deux éclairages perso doivent être utilisés pour en échanger un</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The custom light could not be saved</source>
        <translation>Impossible d&apos;enregistrer l&apos;éclairage perso</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Le nom de l&apos;éclairage perso ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modify custom light name successful</source>
        <translation>Nom de l&apos;éclairage perso modifié</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify custom light name failed</source>
        <translation>Échec de la modification du nom de l&apos;éclairage perso</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <location filename="../src/appshell/dloginwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <location filename="../src/keyassign/dmacrocmdpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+36"/>
        <source>Play Type</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Continous playback on/off</source>
        <translation>Lecture continue on/off</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="-1"/>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number 1,2,3...</source>
        <translation>Nombre 1,2,3...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Assign Macro</source>
        <translation>Attribuer la macro</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <location filename="../src/macro/dmacrolistitem.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Macro01</source>
        <translation>Macro01</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Binding</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacrolistitem.cpp" line="+61"/>
        <source>Macro menu</source>
        <translation>Menu de la macro</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <location filename="../src/macro/dmacropage.ui" line="+9"/>
        <source>DMacroPage</source>
        <translation>DMacroPage</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Macro Record</source>
        <translation>Enregistrement macro</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Macro Group</source>
        <translation>Groupe de macros</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Delay Setting</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Recording delay</source>
        <translation>Enregistrer les délais</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No delay</source>
        <translation>Aucun délai</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Default delay</source>
        <translation>Délai par défaut</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1108"/>
        <location line="+262"/>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <location line="-1242"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Event List</source>
        <translation>Liste d&apos;événements</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Record is empty</source>
        <translation>L&apos;enregistrement est vide</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Insert Event</source>
        <translation>Insérer un événement</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Insert event after</source>
        <translation>Insérer après</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+566"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="-532"/>
        <location line="+566"/>
        <source>Keyboard Event</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="-556"/>
        <location line="+566"/>
        <source>Mouse Event</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location line="-559"/>
        <location line="+424"/>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+540"/>
        <source>Please enter a key</source>
        <translation>Veuillez saisir une touche</translation>
    </message>
    <message>
        <location line="-514"/>
        <location line="+604"/>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <location line="-581"/>
        <location line="+588"/>
        <source>Center Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+575"/>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Please enter delay number</source>
        <translation>Veuillez saisir le délai</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Press Key</source>
        <translation>Appuyer sur la touche</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacropage.cpp" line="+32"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total time</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <location filename="../src/mainwindow/dmainwidget.ui" line="+17"/>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <location line="+348"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+343"/>
        <location line="+69"/>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-68"/>
        <location line="+69"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-228"/>
        <location line="+698"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-696"/>
        <source>The settings file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Le fichier de paramètres était endommagé et a été réinitialisé ; la copie endommagée a été conservée sous %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some settings could not be read and are back at their defaults (%1); the damaged file was kept as %2</source>
        <translation>Certains réglages n’ont pas pu être lus et sont revenus à leurs valeurs par défaut (%1) ; le fichier endommagé a été conservé sous %2</translation>
    </message>
    <message>
        <location line="+347"/>
        <source>Update Firmware</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tidelumen will close once the update has ended.</source>
        <translation>Tidelumen se fermera une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/traymenu.cpp" line="+45"/>
        <source>Minimize(&amp;N)</source>
        <translation>Réduire(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize(&amp;X)</source>
        <translation>Agrandir(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revert(&amp;R)</source>
        <translation>Restaurer(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>Quitter(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+177"/>
        <source>Keyboard service failed to start</source>
        <translation>Le service clavier n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/storenotices.cpp" line="+22"/>
        <source>The advanced-key file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Le fichier des touches avancées était endommagé et a été réinitialisé ; la copie endommagée a été conservée sous %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The macro file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Le fichier des macros était endommagé et a été réinitialisé ; la copie endommagée a été conservée sous %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1
The file %2 is left as it is, and changes to it are refused until it can be read.</source>
        <translation>%1
Le fichier %2 est laissé tel quel, et ses modifications sont refusées tant qu’il ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+145"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Tidelumen keeps running: the desktop has no tray, so closing the window minimises it. To quit, press Alt+F4 in the window, or turn off &quot;%1&quot; in Settings and close it.</source>
        <translation>Tidelumen continue de fonctionner : le bureau n’a pas de zone de notification, donc fermer la fenêtre la réduit. Pour quitter, appuyez sur Alt+F4 dans la fenêtre, ou désactivez « %1 » dans les paramètres puis fermez-la.</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <location filename="../src/keyassign/dmousekeypage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+27"/>
        <source>Mouse Key</source>
        <translation>Bouton de souris</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-18"/>
        <source>Mouse Left</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Center</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Right</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+4"/>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+3"/>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-4"/>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <location filename="../src/keyassign/dmultimediapage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+34"/>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-21"/>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+3"/>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-5"/>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+5"/>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+2"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-1"/>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+4"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Screen brightness+</source>
        <translation>Luminosité écran+</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Screen brightness-</source>
        <translation>Luminosité écran-</translation>
    </message>
</context>
<context>
    <name>DOnboardDownload</name>
    <message>
        <location filename="../src/devicelink/donboarddownload.cpp" line="+38"/>
        <source>Download config successful</source>
        <translation>Configuration transférée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download config failed, Please try again</source>
        <translation>Échec du transfert de la configuration, veuillez réessayer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read %1: nothing was written to the keyboard</source>
        <translation>Impossible de lire %1 : rien n&apos;a été écrit sur le clavier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing was written to the keyboard</source>
        <translation>%1 : rien n&apos;a été écrit sur le clavier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please wait until the download has finished</source>
        <translation>Veuillez patienter jusqu&apos;à la fin du transfert</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Too many macro keys (at most %1)</source>
        <translation>Trop de touches macro (%1 au maximum)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A macro has more than %1 events</source>
        <translation>Une macro contient plus de %1 événements</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Too many advanced keys (at most %1)</source>
        <translation>Trop de touches avancées (%1 au maximum)</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <location filename="../src/trigger/dperformancepage.cpp" line="+63"/>
        <source>If Win Lock is on:</source>
        <translation>Si le verrouillage Win est actif :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Désactiver ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Veille de l&apos;éclairage :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Veille du clavier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Aucune veille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>No keyboard settings of this desktop could be opened (none of GNOME, KDE Plasma, Cinnamon, Xfce, MATE or LXQt was found)</source>
        <translation>Aucun réglage du clavier de ce bureau n’a pu être ouvert (ni GNOME, KDE Plasma, Cinnamon, Xfce, MATE ou LXQt n’a été trouvé)</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <location filename="../src/device/dprofilemenutoolwidget.cpp" line="+23"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <location filename="../src/keyassign/dresetdefaultpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+37"/>
        <source>Light Press</source>
        <translation>Appui léger</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Heavy Press</source>
        <translation>Appui fort</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-4"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+12"/>
        <location line="+19"/>
        <location line="+10"/>
        <source>NULL</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyeventlistitem.ui" line="+6"/>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyeventlistitem.cpp" line="+17"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <location filename="../src/keyassign/dseniorkeysbindingpage.ui" line="+6"/>
        <source>DSeniorKeysBindingPage</source>
        <translation>DSeniorKeysBindingPage</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/keyassign/dseniorkeysbindingpage.cpp" line="+28"/>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dseniorkeysbindingpage.cpp" line="+4"/>
        <location line="+44"/>
        <source>(missing)</source>
        <translation>(manquant)</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyspage.ui" line="+14"/>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <location line="+133"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+71"/>
        <location line="+485"/>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-83"/>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-390"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+171"/>
        <location line="+690"/>
        <location line="+340"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-992"/>
        <location line="+721"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="-683"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <location line="+315"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+7"/>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La touche a deux fonctions : l&apos;une en la maintenant, l&apos;autre en l&apos;appuyant brièvement.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-4"/>
        <location line="+385"/>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <location line="+385"/>
        <source>Click</source>
        <translation>Appui</translation>
    </message>
    <message>
        <location line="+88"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <source>Hold Duration</source>
        <translation>Durée de maintien</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>1000MS</source>
        <translation>1000MS</translation>
    </message>
    <message>
        <location line="+79"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+4"/>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Appuyez sur cette touche pour activer ou désactiver le déclenchement continu.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <location line="+160"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-3"/>
        <source>Senior keys is empty</source>
        <translation>Aucune touche avancée</translation>
    </message>
    <message>
        <location line="+84"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-5"/>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+1"/>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key press starts</source>
        <translation>Début de l’appui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully pressed</source>
        <translation>Touche enfoncée à fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key release starts</source>
        <translation>Début du relâchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully released</source>
        <translation>Touche entièrement relâchée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the key modes</source>
        <translation>À propos des modes de touche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About DKS, MT and TGL</source>
        <translation>À propos de DKS, MT et TGL</translation>
    </message>
    <message>
        <location line="+385"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Le nombre maximal de touches avancées est atteint</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+35"/>
        <location line="+22"/>
        <source>Operate failed</source>
        <translation>Échec de l&apos;opération</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Create senior keys successful</source>
        <translation>Touche avancée créée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys are still bound to this senior key. Delete it anyway?</source>
        <translation>Des touches sont encore liées à cette touche avancée. La supprimer quand même ?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete senior keys successful</source>
        <translation>Touche avancée supprimée</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.ui" line="+14"/>
        <source>Explain</source>
        <translation>Explication</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Single Key / Key Combination</source>
        <translation>Touche unique / Combinaison de touches</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>DKS / MT / TGL</source>
        <translation>DKS / MT / TGL</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <location filename="../src/mainwindow/dsettingsdia.ui" line="+14"/>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <location line="+116"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+164"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+111"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+4"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Auto start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer l&apos;application au démarrage du système (réduite)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+2"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Firmware upgrade check</source>
        <translation>Vérifier le firmware</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Application software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="-129"/>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set config success</source>
        <translation>Réglage enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed</source>
        <translation>Échec du réglage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed: %1</source>
        <translation>Échec du réglage : %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>the login entry %1 could not be written (%2)</source>
        <translation>l’entrée de démarrage %1 n’a pas pu être écrite (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not read back</source>
        <translation>elle ne se relit pas</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No upgradeable devices found</source>
        <translation>Aucun appareil à mettre à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it comes with no warranty.</source>
        <translation>Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later) ; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project page: %1</source>
        <translation>Page du projet : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:%2;&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:%2;&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <location filename="../src/keyassign/dsidelightcustomeventpage.ui" line="+6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+34"/>
        <source>Atmosphere Light</source>
        <translation>Éclairage ambiant</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="-21"/>
        <source>All light</source>
        <translation>Tous les éclairages</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Overall light</source>
        <translation>Éclairage global</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Éclairage interactif</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Luminosité +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Luminosité -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Vitesse +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Vitesse -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Mode multicolore</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Changer couleur haute</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Changer couleur basse</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Close side light</source>
        <translation>Éteindre l&apos;éclairage latéral</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Stop side light</source>
        <translation>Figer l&apos;éclairage latéral</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <location filename="../src/keyassign/dsoftkeyboardpage.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <location filename="../src/advancedkeys/dstrokeconfigview.ui" line="+6"/>
        <source>DStrokeConfigView</source>
        <translation>DStrokeConfigView</translation>
    </message>
    <message>
        <location line="+56"/>
        <location filename="../src/advancedkeys/dstrokeconfigview.cpp" line="+31"/>
        <source>Trigger points for DKS actions</source>
        <translation>Points de déclenchement des actions DKS</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dstrokeconfigview.cpp" line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Operate failed</source>
        <translation>Échec de l&apos;opération</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <location filename="../src/trigger/dtriggersettingpage.cpp" line="+129"/>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilité à l&apos;appui et au relâchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key calibration mode</source>
        <translation>Mode calibrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Start calibration</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys calibration</source>
        <translation>Calibrer toutes les touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Personnalisez la course de déclenchement et de réarmement selon votre façon d&apos;appuyer sur la touche ou de la relâcher.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément les courses du Rapid Trigger pour l&apos;appui (déclenchement) et le relâchement (réarmement).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The keyboard has not reported its key travel yet, please wait a moment</source>
        <translation>Le clavier n&apos;a pas encore indiqué la course de ses touches, veuillez patienter un instant</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <location filename="../src/firmware/dupdatefirmwaredia.cpp" line="+70"/>
        <source>Update Firmware</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Pendant la mise à jour du firmware, ne débranchez pas l&apos;appareil !</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Update successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <location filename="../src/keyassign/dvirtualkeyboardtool.ui" line="+9"/>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../src/keyassign/dvirtualkeyboardtool.cpp" line="+16"/>
        <location line="+14"/>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeBackend</name>
    <message>
        <location filename="../src/firmware/firmwareupgradebackend.cpp" line="+330"/>
        <source>The record of an unfinished firmware update, %1, was damaged (%2) and has been set aside as %3.</source>
        <translation>Le journal d’une mise à jour du micrologiciel inachevée, %1, était endommagé (%2) et a été mis de côté sous %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(it could not be moved)</source>
        <translation>(il n’a pas pu être déplacé)</translation>
    </message>
</context>
<context>
    <name>MacroEvents</name>
    <message>
        <location filename="../src/macro/macroevents.cpp" line="+266"/>
        <location line="+55"/>
        <location line="+133"/>
        <source>Please select a specific location first</source>
        <translation>Veuillez d&apos;abord sélectionner un emplacement</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+58"/>
        <location line="+17"/>
        <source>Please enter a key</source>
        <translation>Veuillez saisir une touche</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The record of events has reached the limit</source>
        <translation>Le nombre maximal d&apos;événements est atteint</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insert failed</source>
        <translation>Échec de l&apos;insertion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert successful</source>
        <translation>Insertion réussie</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Modify failed</source>
        <translation>Échec de la modification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modify successful</source>
        <translation>Modification réussie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please select a macro first</source>
        <translation>Veuillez d&apos;abord sélectionner une macro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro failed</source>
        <translation>Échec de l&apos;effacement de l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro successful</source>
        <translation>Enregistrement effacé</translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <location filename="../src/macro/macrolist.cpp" line="+119"/>
        <source>Macro name can&apos;t be empty</source>
        <translation>Le nom de la macro ne peut pas être vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify macro name successful</source>
        <translation>Nom de la macro modifié</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+8"/>
        <source>Add macro failed</source>
        <translation>Échec de l&apos;ajout de la macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add macro successful</source>
        <translation>Macro ajoutée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys of the current profile still play the macro &quot;%1&quot;. Delete it anyway? Those keys keep playing the macro as it is now.</source>
        <translation>Des touches du profil actuel jouent encore la macro « %1 ». La supprimer quand même ? Ces touches continueront à jouer la macro telle qu&apos;elle est actuellement.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Delete macro failed</source>
        <translation>Échec de la suppression de la macro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete macro successful</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+14"/>
        <source>Export macro failed</source>
        <translation>Échec de l&apos;exportation de la macro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Export macro failed: %1</source>
        <translation>Échec de l’exportation de la macro : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export macro successful</source>
        <translation>Macro exportée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open macro file</source>
        <translation>Ouvrir un fichier de macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro files(*.xml)</source>
        <translation>Fichiers de macro(*.xml)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import macro failed: %1</source>
        <translation>Échec de l&apos;importation de la macro : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+10"/>
        <source>Import macro failed</source>
        <translation>Échec de l&apos;importation de la macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import macro successful</source>
        <translation>Macro importée</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>The macro list changed before the answer: nothing was deleted</source>
        <translation>La liste des macros a changé avant la réponse : rien n&apos;a été supprimé</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <location filename="../src/macro/macrorecorder.cpp" line="+100"/>
        <source>Stop record</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start record macro</source>
        <translation>Enregistrer la macro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop record macro</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving the recorded events failed</source>
        <translation>Impossible d&apos;enregistrer les événements enregistrés</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+11"/>
        <location line="+31"/>
        <location line="+48"/>
        <source>The record of events has reached the limit</source>
        <translation>Le nombre maximal d&apos;événements est atteint</translation>
    </message>
</context>
<context>
    <name>ModelCatalogue</name>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="+238"/>
        <source>%1 is not a text file</source>
        <translation>%1 n’est pas un fichier texte</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 lists no keys</source>
        <translation>%1 ne contient aucune touche</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The keyboards described in %1 cannot be used: %2</source>
        <translation>Les claviers décrits dans %1 ne peuvent pas être utilisés : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyboard %1 described in %2 cannot be used: %3</source>
        <translation>Le clavier %1 décrit dans %2 ne peut pas être utilisé : %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>ce n’est pas du JSON (%1 à l’octet %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds no &quot;models&quot; list</source>
        <translation>il ne contient pas de liste « models »</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no. %1</source>
        <translation>n° %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is listed twice</source>
        <translation>il est listé deux fois</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/appcore/qtlinguist.cpp" line="+25"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="-142"/>
        <source>Software exit</source>
        <translation>Quitter le logiciel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conflict, software out of operation!</source>
        <translation>Conflit, le logiciel ne fonctionne plus !</translation>
    </message>
    <message>
        <location filename="../src/appcore/ddatamanager_keyfunction.cpp" line="+56"/>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness+</source>
        <translation>Luminosité écran+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness-</source>
        <translation>Luminosité écran-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mouse Left</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Center</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Right</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch windows</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>Verrouiller l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Overall light</source>
        <translation>Éclairage global</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Interaction light</source>
        <translation>Éclairage interactif</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>All light</source>
        <translation>Tous les éclairages</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Brightness +</source>
        <translation>Luminosité +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>Luminosité -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed +</source>
        <translation>Vitesse +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed -</source>
        <translation>Vitesse -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction +1</source>
        <translation>Direction +1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction -1</source>
        <translation>Direction -1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction Loop</source>
        <translation>Direction en boucle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into full color</source>
        <translation>Mode multicolore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top color changed</source>
        <translation>Changer couleur haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom color changed</source>
        <translation>Changer couleur basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 1</source>
        <translation>Perso 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 2</source>
        <translation>Perso 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock/Unlock Win</source>
        <translation>Verr./déverr. Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock win</source>
        <translation>Verrouiller Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock win</source>
        <translation>Déverrouiller Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN layer</source>
        <translation>Couche FN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>2.4G switching</source>
        <translation>Passer en 2.4G</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB switching</source>
        <translation>Passer en USB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power query</source>
        <translation>Niveau de batterie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close all</source>
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close back light</source>
        <translation>Éteindre l&apos;éclairage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop back light</source>
        <translation>Figer l&apos;éclairage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light recording</source>
        <translation>Enregistrement lumineux</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Close side light</source>
        <translation>Éteindre l&apos;éclairage latéral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop side light</source>
        <translation>Figer l&apos;éclairage latéral</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-1078"/>
        <location line="+891"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-142"/>
        <source>Device List</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <location line="-890"/>
        <location line="+891"/>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <location line="-889"/>
        <location line="+891"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibrage des touches en cours, veuillez patienter un instant</translation>
    </message>
    <message>
        <location filename="../src/device/tabtips.cpp" line="+31"/>
        <source>Key Custom</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Setting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Setting</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Senior Keys</source>
        <translation>Touches avancées</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+119"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile menu</source>
        <translation>Menu des profils</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Supported keyboards: %1.</source>
        <translation>Claviers pris en charge : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supported keyboard is found by itself as soon as it is plugged in.</source>
        <translation>Un clavier pris en charge est détecté de lui-même dès qu’il est branché.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboards plugged in now are not seen: the system&apos;s device manager (udev) is not running. Plug the keyboard in, then start Tidelumen again.</source>
        <translation>Les claviers branchés maintenant ne sont pas détectés : le gestionnaire de périphériques du système (udev) ne fonctionne pas. Branchez le clavier, puis redémarrez Tidelumen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>All keys calibration in progress ...</source>
        <translation>Calibrage de toutes les touches en cours…</translation>
    </message>
    <message>
        <location line="-591"/>
        <source>The device is offline</source>
        <translation>L&apos;appareil est hors ligne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device has been turned on</source>
        <translation>L&apos;appareil a été allumé</translation>
    </message>
    <message>
        <location filename="../src/device/linkreadiness.cpp" line="+98"/>
        <source>%1 cannot be opened: this account may not use the keyboard.</source>
        <translation>Impossible d’ouvrir %1 : ce compte n’a pas le droit d’utiliser le clavier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule that allows it is installed: unplug the keyboard and plug it in again.</source>
        <translation>La règle qui l’autorise est installée : débranchez le clavier puis rebranchez-le.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the rule that allows it: copy 60-tidelumen.rules (in packaging/ of the source) to /etc/udev/rules.d/, run &quot;sudo udevadm control --reload&quot;, then unplug the keyboard and plug it in again. Installing the package does all of this.</source>
        <translation>Installez la règle qui l’autorise : copiez 60-tidelumen.rules (dans packaging/ des sources) dans /etc/udev/rules.d/, exécutez « sudo udevadm control --reload », puis débranchez le clavier et rebranchez-le. Le paquet fait tout cela à l’installation.</translation>
    </message>
    <message>
        <location filename="../src/device/keyboardprofiles.cpp" line="+123"/>
        <source>Device not responding, please reconnect</source>
        <translation>L&apos;appareil ne répond pas, veuillez le reconnecter</translation>
    </message>
    <message>
        <location filename="../src/keyboardview/keyselectframe.cpp" line="+225"/>
        <source>Cannot remapped</source>
        <translation>Non réassignable</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.cpp" line="+31"/>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>Si « Touche unique » est sélectionné, il suffit de cliquer sur une touche pour terminer la configuration ;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Si « Combinaison de touches » est sélectionné, il faut choisir au moins une touche de combinaison et une autre touche pour saisir la combinaison, par exemple L_Shift+A ou L_Shift+L_Ctrl+A ;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>La touche peut remplir quatre fonctions : de 1 à 4 fonctions peuvent être attribuées selon quatre profondeurs d&apos;appui différentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>La touche a deux fonctions : l&apos;une en la maintenant, l&apos;autre en l&apos;appuyant brièvement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Appuyez sur cette touche pour activer ou désactiver le déclenchement continu.</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-453"/>
        <source>The device has no atmosphere lamp</source>
        <translation>L&apos;appareil n&apos;a pas d&apos;éclairage ambiant</translation>
    </message>
    <message>
        <location filename="../src/sdk/cquelmohid.h" line="+91"/>
        <source>Cannot open the device (check permissions)</source>
        <translation>Impossible d’ouvrir le périphérique (vérifiez les autorisations)</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <location filename="../src/keyboardview/keycatalogue.cpp" line="+94"/>
        <source>한자</source>
        <translation>한자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>한/영</source>
        <translation>한/영</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>¥</source>
        <translation>¥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &gt;</source>
        <translation>&lt; &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ろ</source>
        <translation>ろ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>無変換</source>
        <translation>無変換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変換</source>
        <translation>変換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かな</source>
        <translation>かな</translation>
    </message>
</context>
<context>
    <name>Ui_DKeyCalibrationExplainDia</name>
    <message>
        <location filename="../src/trigger/dkeycalibrationexplaindia.cpp" line="-32"/>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.Explain</source>
        <translation>1.Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Explain</source>
        <translation>2.Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Explain</source>
        <translation>3.Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Explain</source>
        <translation>4.Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Explain</source>
        <translation>5.Explication</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Explain</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>Ui_DPerformancePage</name>
    <message>
        <location filename="../src/trigger/dperformancepageform.cpp" line="+177"/>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If Win Lock is on:</source>
        <translation>Si le verrouillage Win est actif :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Désactiver la touche Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Désactiver SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Désactiver ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Désactiver ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Veille de l&apos;éclairage :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Veille du clavier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Aucune veille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
</context>
<context>
    <name>Ui_DTriggerSettingPage</name>
    <message>
        <location filename="../src/trigger/dtriggersettingpageform.cpp" line="+434"/>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Personnalisez la course de déclenchement et de réarmement selon votre façon d&apos;appuyer sur la touche ou de la relâcher.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary sensitivity</source>
        <translation>Sensibilité séparée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Vous pouvez régler séparément les courses du Rapid Trigger pour l&apos;appui (déclenchement) et le relâchement (réarmement).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press/Release</source>
        <translation>Appui/Relâchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Press</source>
        <translation>Appui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key anti shake</source>
        <translation>Anti-rebond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate return</source>
        <translation>Taux de rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into calibration mode</source>
        <translation>Mode calibrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Start calibration</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>All keys calibration</source>
        <translation>Calibrer toutes les touches</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity tracking</source>
        <translation>Suivi de l&apos;intensité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset sensitivity</source>
        <translation>Réinit. sensibilité</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <location filename="../src/firmware/updatefirmwareinfoitem.cpp" line="+63"/>
        <source>Product name:</source>
        <translation>Nom du produit :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <location filename="../src/keyboardview/hiddevicejoinframe.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <location filename="../src/keyboardview/keycolorrgbframeitem.ui" line="+9"/>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <location filename="../src/keyboardview/keyselectframe.ui" line="+9"/>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <location filename="../src/keyboardview/keyboardimageframeitem.ui" line="+9"/>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <location filename="../src/macro/macromenutoolwidget.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="+14"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="-1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="+2"/>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>outsidefile</name>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+87"/>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="-111"/>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+67"/>
        <location line="+50"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="-45"/>
        <location line="+48"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1: the path is longer than the %2 bytes the system takes</source>
        <translation>%1 : le chemin dépasse les %2 octets acceptés par le système</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the name is longer than the %2 bytes the system takes</source>
        <translation>%1 : le nom dépasse les %2 octets acceptés par le système</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 dépasse %2 Ko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 changed while it was read</source>
        <translation>%1 a changé pendant sa lecture</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+99"/>
        <source>%1 nests deeper than %2 levels</source>
        <translation>%1 est imbriqué sur plus de %2 niveaux</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>%1 holds more than %2 elements</source>
        <translation>%1 contient plus de %2 éléments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has an element with more than %2 attributes</source>
        <translation>%1 contient un élément avec plus de %2 attributs</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is not well-formed XML (%2 at byte %3)</source>
        <translation>%1 n&apos;est pas un XML bien formé (%2 à l&apos;octet %3)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 holds more than %2 elements in one list or object</source>
        <translation>%1 contient plus de %2 éléments dans une liste ou un objet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has a member name with an escape</source>
        <translation>%1 contient un nom de membre avec un échappement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names &quot;%2&quot; twice in one object</source>
        <translation>%1 nomme « %2 » deux fois dans un objet</translation>
    </message>
</context>
<context>
    <name>picturecache</name>
    <message>
        <location filename="../src/keyboardview/picturecache.cpp" line="+75"/>
        <source>%1 is not a PNG, JPEG, BMP or GIF picture</source>
        <translation>%1 n’est pas une image PNG, JPEG, BMP ou GIF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 x %3 pixels, more than a keyboard picture has</source>
        <translation>%1 fait %2 x %3 pixels, plus qu’une image de clavier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be decoded: %2</source>
        <translation>%1 ne peut pas être décodé : %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 of the keyboard %2 cannot be used: %3. The keyboard is drawn from its layout instead.</source>
        <translation>L’image %1 du clavier %2 ne peut pas être utilisée : %3. Le clavier est dessiné à partir de sa disposition.</translation>
    </message>
</context>
</TS>
