<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CrashNotice</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+44"/>
        <source>Tidelumen stopped unexpectedly. Start it again to go on.</source>
        <translation>Tidelumen неожиданно завершил работу. Запустите его снова, чтобы продолжить.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tidelumen stopped unexpectedly. A report was written to %1. Start Tidelumen again to go on; if it stops again, send that report with a few words on what you were doing.</source>
        <translation>Tidelumen неожиданно завершил работу. Отчёт записан в %1. Запустите Tidelumen снова, чтобы продолжить; если он снова завершится, отправьте этот отчёт с парой слов о том, что вы делали.</translation>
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
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Normal Keys</source>
        <translation>Обычные клавиши</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Special Keys</source>
        <translation>Спецклавиши</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+148"/>
        <source>Tidelumen is already running but does not answer. End it or wait for it, then start Tidelumen again.</source>
        <translation>Tidelumen уже запущен, но не отвечает. Завершите его или дождитесь его, затем запустите Tidelumen снова.</translation>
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
        <translation>Левый клик</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right Click</source>
        <translation>Правый клик</translation>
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
        <translation>Назначить профиль</translation>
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
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+23"/>
        <source>Remap Key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+1"/>
        <source>Remap with key?</source>
        <translation>Переназначить на клавишу?</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <location filename="../src/widgets/dcustomeventtipexplain.cpp" line="+44"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.ui" line="+80"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+310"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location line="+467"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Function:</source>
        <translation>Функция:</translation>
    </message>
    <message>
        <location line="+303"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+256"/>
        <source>NULL</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-261"/>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/device/ddevicepage.cpp" line="+1148"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-243"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remap Key</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcuts</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch Profile</source>
        <translation>Смена профиля</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch Application</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard Light</source>
        <translation>Подсветка клавиатуры</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atmosphere Light</source>
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Config</source>
        <translation>Настройка клавиши</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Operate successful</source>
        <translation>Операция выполнена</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+200"/>
        <source>Please select one Key first</source>
        <translation>Сначала выберите клавишу</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting failed because the text is empty</source>
        <translation>Не удалось применить: текст пустой</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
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
        <translation>Пользовательская подсветка</translation>
    </message>
    <message>
        <location filename="../src/lighting/dcustomlightlistitem.cpp" line="+52"/>
        <source>Alphabets</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WASD+Arrows</source>
        <translation>WASD+стрелки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom %1</source>
        <translation>Схема %1</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <location filename="../src/appcore/ddatamanager.cpp" line="+50"/>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>%1 could not be written; the change was not made</source>
        <translation>Не удалось записать %1; изменение не внесено</translation>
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
        <translation>Устройства</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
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
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+268"/>
        <location line="+214"/>
        <source>The number of profile has reached the maximum</source>
        <translation>Достигнуто максимальное число профилей</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Не удалось создать: такой индекс уже существует, проверьте данные</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create profile successful</source>
        <translation>Профиль создан</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Need keep at least one profile</source>
        <translation>Должен остаться хотя бы один профиль</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete profile successful</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Profile name can&apos;t empty</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another profile is already named &quot;%1&quot;</source>
        <translation>Другой профиль уже называется «%1»</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Create profile failed: %1</source>
        <translation>Не удалось создать профиль: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete profile failed: %1</source>
        <translation>Не удалось удалить профиль: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Modify profile info failed: %1</source>
        <translation>Не удалось изменить профиль: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modify profile info successful</source>
        <translation>Профиль изменён</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This index node non-existent</source>
        <translation>Такой индекс не существует</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Export profile failed: %1</source>
        <translation>Не удалось экспортировать профиль: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export profile successful</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export profile failed</source>
        <translation>Не удалось экспортировать профиль</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open profile file</source>
        <translation>Открыть файл профиля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile files(*.xml)</source>
        <translation>Файлы профилей (*.xml)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select import file first</source>
        <translation>Сначала выберите файл для импорта</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import profile failed: %1</source>
        <translation>Не удалось импортировать профиль: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import profile successful</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import profile failed</source>
        <translation>Не удалось импортировать профиль</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+72"/>
        <source>The text of the key cannot be pasted: the keyboard layout has no Ctrl key, or there is no X server</source>
        <translation>Не удаётся вставить текст клавиши: в раскладке клавиатуры нет клавиши Ctrl или нет X-сервера</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+87"/>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to reset the current profile?</source>
        <translation>Сбросить текущий профиль?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+6"/>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-16"/>
        <source>Operate successful</source>
        <translation>Операция выполнена</translation>
    </message>
    <message>
        <location filename="../src/device/lighthandover.cpp" line="+134"/>
        <source>The custom light could not be saved</source>
        <translation>Не удалось сохранить пользовательскую подсветку</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="-564"/>
        <source>The profile folder %1 cannot be created; profiles cannot be saved</source>
        <translation>Не удалось создать папку профилей %1; профили не могут быть сохранены</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The profile file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Файл профилей был повреждён и сброшен; повреждённая копия сохранена как %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <location filename="../src/devicelink/magneticreports.cpp" line="+134"/>
        <location line="+17"/>
        <source>The key calibration successful</source>
        <translation>Калибровка клавиши выполнена</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The key calibration is running</source>
        <translation>Идёт калибровка клавиши</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <location line="+5"/>
        <source>The key calibration failed</source>
        <translation>Ошибка калибровки клавиши</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+495"/>
        <source>The keyboard or profile shown changed before the answer: nothing was done</source>
        <translation>Показанная клавиатура или профиль изменились до ответа: ничего не сделано</translation>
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
        <translation>О прошивке</translation>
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
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-18"/>
        <source>Show desktop</source>
        <translation>Показать рабочий стол</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+3"/>
        <source>Lock computer</source>
        <translation>Заблокировать компьютер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+1"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-2"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+5"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>New</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <location filename="../src/trigger/dkeycalibrationexplaindia.cpp" line="+112"/>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Сначала включите режим калибровки клавиш;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Select one key;</source>
        <translation>2. Выберите клавишу;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Нажмите «Начать калибровку»;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Press the selected key;</source>
        <translation>4. Нажмите выбранную клавишу;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Return key calibration results;</source>
        <translation>5. Получите результаты калибровки клавиши;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set the required press key duration for triggering.</source>
        <translation>Задайте, сколько нужно удерживать клавишу для срабатывания.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Когда включена калибровка всех клавиш, нажмите все клавиши, чтобы завершить калибровку.</translation>
    </message>
</context>
<context>
    <name>DKeyCapturePage</name>
    <message>
        <location filename="../src/keyassign/dkeycapturepage.cpp" line="+66"/>
        <source>Light Press</source>
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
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
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+25"/>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+1"/>
        <source>Enter key?</source>
        <translation>Ввести клавишу?</translation>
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
        <translation>Настройка клавиши</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switch loop</source>
        <translation>Переключение по кругу</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-22"/>
        <source>Lock win</source>
        <translation>Блокировка Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Unlock win</source>
        <translation>Разблокировка Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Lock keyboard</source>
        <translation>Блокировка клавиатуры</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Power query</source>
        <translation>Уровень заряда</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+2"/>
        <source>USB switching</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>2.4G switching</source>
        <translation>Режим 2.4G</translation>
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
        <translation>Блок./разблок. Win</translation>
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
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>NULL</source>
        <translation>Нет</translation>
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
        <translation>Отмена</translation>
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
        <translation>Выбрать программу</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="-38"/>
        <source>Please select the path where your app is located</source>
        <translation>Укажите путь к программе</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="+1"/>
        <source>Select application</source>
        <translation>Выбор программы</translation>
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
        <translation>Текст</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Enter text ...</source>
        <translation>Введите текст...</translation>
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
        <translation>Отмена</translation>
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
        <translation>Подсветка клавиатуры</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="-29"/>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction +1</source>
        <translation>Направление +1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction -1</source>
        <translation>Направление -1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction Loop</source>
        <translation>Направление по кругу</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Полноцветный режим</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Смена первого цвета</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Смена второго цвета</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close all</source>
        <translation>Выключить всё</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close back light</source>
        <translation>Выкл. подсветку</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Stop back light</source>
        <translation>Остановить подсветку</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Light recording</source>
        <translation>Запись подсветки</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 1</source>
        <translation>Свой 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 2</source>
        <translation>Свой 2</translation>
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
        <translation>Тип:</translation>
    </message>
    <message>
        <location line="+291"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Direction:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Light mode</source>
        <translation>Режим подсветки</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <location line="+219"/>
        <location line="+1"/>
        <source>Full color</source>
        <translation>Полноцветный</translation>
    </message>
    <message>
        <location line="+49"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Top color</source>
        <translation>Первый цвет</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Bottom color</source>
        <translation>Второй цвет</translation>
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
        <translation>Своя подсветка</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-8"/>
        <location line="+191"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+18"/>
        <location line="+21"/>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-18"/>
        <location line="+22"/>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-24"/>
        <location line="+21"/>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-20"/>
        <location line="+21"/>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <location line="-8"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-14"/>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Snake</source>
        <translation>Змейка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-1"/>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+10"/>
        <source>Auto Ripple</source>
        <translation>Авторябь</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-8"/>
        <source>Aurora</source>
        <translation>Сияние</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-2"/>
        <source>Reactive</source>
        <translation>Реакция</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Cross</source>
        <translation>Крест</translation>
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
        <translation>Фейерверк</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Speed Respond</source>
        <translation>Отклик на скорость</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Musical Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-7"/>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+14"/>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+2"/>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard/Ambient</source>
        <translation>Клавиатура/Боковая</translation>
    </message>
    <message>
        <location filename="../src/lighting/customlightlist.cpp" line="+138"/>
        <source>Two custom lights must be in use to swap one</source>
        <translation>Для замены должны использоваться две пользовательские подсветки</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The custom light could not be saved</source>
        <translation>Не удалось сохранить пользовательскую подсветку</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Имя подсветки не может быть пустым</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modify custom light name successful</source>
        <translation>Имя подсветки изменено</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify custom light name failed</source>
        <translation>Не удалось изменить имя подсветки</translation>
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
        <translation>Вход</translation>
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
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Continous playback on/off</source>
        <translation>Вкл./выкл. повтор</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="-1"/>
        <source>Play multiple times</source>
        <translation>Несколько раз</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Play while assigned key is pressed</source>
        <translation>Пока клавиша нажата</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number 1,2,3...</source>
        <translation>Число повторов: 1, 2, 3...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Assign Macro</source>
        <translation>Назначить макрос</translation>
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
        <translation>Привязка</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacrolistitem.cpp" line="+61"/>
        <source>Macro menu</source>
        <translation>Меню макроса</translation>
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
        <translation>Запись макроса</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Macro Group</source>
        <translation>Группа макросов</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Delay Setting</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Recording delay</source>
        <translation>Записывать задержки</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Default delay</source>
        <translation>Стандартная задержка</translation>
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
        <translation>мс</translation>
    </message>
    <message>
        <location line="-1242"/>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Insert Event</source>
        <translation>Вставить событие</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Insert event after</source>
        <translation>Вставить после</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event before</source>
        <translation>Вставить перед</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+566"/>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <location line="-532"/>
        <location line="+566"/>
        <source>Keyboard Event</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <location line="-556"/>
        <location line="+566"/>
        <source>Mouse Event</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <location line="-559"/>
        <location line="+424"/>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Operate</source>
        <translation>Действие</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+540"/>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <location line="-514"/>
        <location line="+604"/>
        <source>Left Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <location line="-581"/>
        <location line="+588"/>
        <source>Center Click</source>
        <translation>Средний клик</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+575"/>
        <source>Right Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Please enter delay number</source>
        <translation>Введите задержку</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Property</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Press Key</source>
        <translation>Нажатие клавиши</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacropage.cpp" line="+32"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start record</source>
        <translation>Начать запись</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="-696"/>
        <source>The settings file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Файл настроек был повреждён и сброшен; повреждённая копия сохранена как %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some settings could not be read and are back at their defaults (%1); the damaged file was kept as %2</source>
        <translation>Некоторые настройки не удалось прочитать, они возвращены к значениям по умолчанию (%1); повреждённый файл сохранён как %2</translation>
    </message>
    <message>
        <location line="+347"/>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tidelumen will close once the update has ended.</source>
        <translation>Tidelumen закроется после завершения обновления.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/traymenu.cpp" line="+45"/>
        <source>Minimize(&amp;N)</source>
        <translation>Свернуть(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize(&amp;X)</source>
        <translation>Развернуть(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revert(&amp;R)</source>
        <translation>Восстановить(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>Выход(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+177"/>
        <source>Keyboard service failed to start</source>
        <translation>Не удалось запустить службу клавиатуры</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/storenotices.cpp" line="+22"/>
        <source>The advanced-key file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Файл расширенных клавиш был повреждён и создан заново; повреждённая копия сохранена как %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The macro file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>Файл макросов был повреждён и создан заново; повреждённая копия сохранена как %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1
The file %2 is left as it is, and changes to it are refused until it can be read.</source>
        <translation>%1
Файл %2 оставлен как есть, и изменения в нём отклоняются, пока его нельзя прочитать.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+145"/>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Tidelumen keeps running: the desktop has no tray, so closing the window minimises it. To quit, press Alt+F4 in the window, or turn off &quot;%1&quot; in Settings and close it.</source>
        <translation>Tidelumen продолжает работать: у рабочего стола нет системного лотка, поэтому закрытие окна сворачивает его. Чтобы выйти, нажмите Alt+F4 в окне или отключите «%1» в настройках и закройте окно.</translation>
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
        <translation>Кнопки мыши</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-18"/>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+4"/>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+3"/>
        <source>Sniper Key</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-4"/>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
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
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-21"/>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+3"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-5"/>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+5"/>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+2"/>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-1"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+4"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Screen brightness+</source>
        <translation>Яркость экрана +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Screen brightness-</source>
        <translation>Яркость экрана -</translation>
    </message>
</context>
<context>
    <name>DOnboardDownload</name>
    <message>
        <location filename="../src/devicelink/donboarddownload.cpp" line="+38"/>
        <source>Download config successful</source>
        <translation>Настройки записаны в клавиатуру</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download config failed, Please try again</source>
        <translation>Не удалось записать настройки, попробуйте ещё раз</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read %1: nothing was written to the keyboard</source>
        <translation>Не удалось прочитать %1: в клавиатуру ничего не записано</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing was written to the keyboard</source>
        <translation>%1: в клавиатуру ничего не записано</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please wait until the download has finished</source>
        <translation>Дождитесь окончания записи</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Too many macro keys (at most %1)</source>
        <translation>Слишком много клавиш с макросами (не более %1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A macro has more than %1 events</source>
        <translation>В макросе больше %1 событий</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Too many advanced keys (at most %1)</source>
        <translation>Слишком много расширенных клавиш (не более %1)</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <location filename="../src/trigger/dperformancepage.cpp" line="+63"/>
        <source>If Win Lock is on:</source>
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Откл. клавишу Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Откл. SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Откл. ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Откл. ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Сон подсветки через:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>сек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>No keyboard settings of this desktop could be opened (none of GNOME, KDE Plasma, Cinnamon, Xfce, MATE or LXQt was found)</source>
        <translation>Не удалось открыть настройки клавиатуры этого рабочего стола (не найдены GNOME, KDE Plasma, Cinnamon, Xfce, MATE или LXQt)</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <location filename="../src/device/dprofilemenutoolwidget.cpp" line="+23"/>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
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
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-4"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+12"/>
        <location line="+19"/>
        <location line="+10"/>
        <source>NULL</source>
        <translation>Нет</translation>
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
        <translation>Отмена</translation>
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
        <translation>Удалить</translation>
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
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dseniorkeysbindingpage.cpp" line="+4"/>
        <location line="+44"/>
        <source>(missing)</source>
        <translation>(отсутствует)</translation>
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
        <translation>Расширенные клавиши</translation>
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
        <translation>Создать</translation>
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
        <translation>У клавиши две функции: одна при удержании, другая при нажатии.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-4"/>
        <location line="+385"/>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <location line="+385"/>
        <source>Click</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <location line="+88"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <source>Hold Duration</source>
        <translation>Время удержания</translation>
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
        <translation>Нажмите эту клавишу, чтобы включить или выключить непрерывное срабатывание.</translation>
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
        <translation>Нет расширенных клавиш</translation>
    </message>
    <message>
        <location line="+84"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-5"/>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+1"/>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-11"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key press starts</source>
        <translation>Начало нажатия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully pressed</source>
        <translation>Клавиша нажата до упора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key release starts</source>
        <translation>Начало отпускания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully released</source>
        <translation>Клавиша полностью отпущена</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the key modes</source>
        <translation>О режимах клавиши</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About DKS, MT and TGL</source>
        <translation>О DKS, MT и TGL</translation>
    </message>
    <message>
        <location line="+385"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Достигнуто максимальное число расширенных клавиш</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+35"/>
        <location line="+22"/>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Create senior keys successful</source>
        <translation>Расширенная клавиша создана</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys are still bound to this senior key. Delete it anyway?</source>
        <translation>К этой расширенной клавише ещё привязаны клавиши. Всё равно удалить?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete senior keys successful</source>
        <translation>Расширенная клавиша удалена</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.ui" line="+14"/>
        <source>Explain</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Single Key / Key Combination</source>
        <translation>Одна клавиша / Комбинация клавиш</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+111"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+4"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать при старте системы (свёрнутым)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+2"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Close startup to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Firmware upgrade check</source>
        <translation>Проверять обновления прошивки</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Application software</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="-129"/>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Розовая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set config success</source>
        <translation>Настройки применены</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed</source>
        <translation>Не удалось применить настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed: %1</source>
        <translation>Не удалось сохранить настройку: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>the login entry %1 could not be written (%2)</source>
        <translation>не удалось записать элемент автозапуска %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not read back</source>
        <translation>его не удаётся прочитать обратно</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No upgradeable devices found</source>
        <translation>Устройства для обновления не найдены</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it comes with no warranty.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или более поздней (GPL-3.0-or-later); предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project page: %1</source>
        <translation>Страница проекта: %1</translation>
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
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="-21"/>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Полноцветный режим</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Смена первого цвета</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Смена второго цвета</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Close side light</source>
        <translation>Выкл. боковую подсветку</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Stop side light</source>
        <translation>Остановить боковую подсветку</translation>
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
        <translation>Точки срабатывания для действий DKS</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dstrokeconfigview.cpp" line="+3"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <location filename="../src/trigger/dtriggersettingpage.cpp" line="+129"/>
        <source>Explanation</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Чувствительность нажатия и отпускания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key calibration mode</source>
        <translation>Режим калибровки клавиш</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Настройте ход срабатывания и ход сброса в зависимости от того, как вы нажимаете и отпускаете клавишу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Можно отдельно задать ход для нажатия (срабатывание) и отпускания (сброс) в режиме Rapid Trigger.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The keyboard has not reported its key travel yet, please wait a moment</source>
        <translation>Клавиатура ещё не сообщила ход клавиш, подождите немного</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <location filename="../src/firmware/dupdatefirmwaredia.cpp" line="+70"/>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Не отключайте устройство во время обновления прошивки!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Update successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update failed</source>
        <translation>Не удалось обновить</translation>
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
        <translation>Виртуальная клавиатура</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeBackend</name>
    <message>
        <location filename="../src/firmware/firmwareupgradebackend.cpp" line="+330"/>
        <source>The record of an unfinished firmware update, %1, was damaged (%2) and has been set aside as %3.</source>
        <translation>Запись о незавершённом обновлении прошивки, %1, была повреждена (%2) и отложена как %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(it could not be moved)</source>
        <translation>(её не удалось переместить)</translation>
    </message>
</context>
<context>
    <name>MacroEvents</name>
    <message>
        <location filename="../src/macro/macroevents.cpp" line="+266"/>
        <location line="+55"/>
        <location line="+133"/>
        <source>Please select a specific location first</source>
        <translation>Сначала выберите позицию</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+58"/>
        <location line="+17"/>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел числа событий</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insert failed</source>
        <translation>Не удалось вставить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Modify failed</source>
        <translation>Не удалось изменить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modify successful</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please select a macro first</source>
        <translation>Сначала выберите макрос</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro failed</source>
        <translation>Не удалось очистить запись макроса</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro successful</source>
        <translation>Запись макроса очищена</translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <location filename="../src/macro/macrolist.cpp" line="+119"/>
        <source>Macro name can&apos;t be empty</source>
        <translation>Имя макроса не может быть пустым</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify macro name successful</source>
        <translation>Имя макроса изменено</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+8"/>
        <source>Add macro failed</source>
        <translation>Не удалось добавить макрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add macro successful</source>
        <translation>Макрос добавлен</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys of the current profile still play the macro &quot;%1&quot;. Delete it anyway? Those keys keep playing the macro as it is now.</source>
        <translation>Клавиши текущего профиля ещё воспроизводят макрос «%1». Всё равно удалить? Эти клавиши продолжат воспроизводить макрос в его нынешнем виде.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Delete macro failed</source>
        <translation>Не удалось удалить макрос</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete macro successful</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+14"/>
        <source>Export macro failed</source>
        <translation>Не удалось экспортировать макрос</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Export macro failed: %1</source>
        <translation>Не удалось экспортировать макрос: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export macro successful</source>
        <translation>Макрос экспортирован</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open macro file</source>
        <translation>Открыть файл макроса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro files(*.xml)</source>
        <translation>Файлы макросов (*.xml)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import macro failed: %1</source>
        <translation>Не удалось импортировать макрос: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+10"/>
        <source>Import macro failed</source>
        <translation>Не удалось импортировать макрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import macro successful</source>
        <translation>Макрос импортирован</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>The macro list changed before the answer: nothing was deleted</source>
        <translation>Список макросов изменился до ответа: ничего не удалено</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <location filename="../src/macro/macrorecorder.cpp" line="+100"/>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start record macro</source>
        <translation>Начать запись макроса</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop record macro</source>
        <translation>Остановить запись макроса</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving the recorded events failed</source>
        <translation>Не удалось сохранить записанные события</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+11"/>
        <location line="+31"/>
        <location line="+48"/>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел числа событий</translation>
    </message>
</context>
<context>
    <name>ModelCatalogue</name>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="+238"/>
        <source>%1 is not a text file</source>
        <translation>%1 — не текстовый файл</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 lists no keys</source>
        <translation>В %1 нет ни одной клавиши</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The keyboards described in %1 cannot be used: %2</source>
        <translation>Клавиатуры, описанные в %1, нельзя использовать: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyboard %1 described in %2 cannot be used: %3</source>
        <translation>Клавиатуру %1, описанную в %2, нельзя использовать: %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>это не JSON (%1 в байте %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds no &quot;models&quot; list</source>
        <translation>в нём нет списка «models»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no. %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is listed twice</source>
        <translation>она указана дважды</translation>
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
        <translation>Выход из программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conflict, software out of operation!</source>
        <translation>Конфликт, программа не может работать!</translation>
    </message>
    <message>
        <location filename="../src/appcore/ddatamanager_keyfunction.cpp" line="+56"/>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>Пуск/Пауза</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness+</source>
        <translation>Яркость экрана +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness-</source>
        <translation>Яркость экрана -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mouse Left</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Center</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Right</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sniper Key</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch windows</source>
        <translation>Переключение окон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>Показать рабочий стол</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>Заблокировать компьютер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction +1</source>
        <translation>Направление +1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction -1</source>
        <translation>Направление -1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction Loop</source>
        <translation>Направление по кругу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into full color</source>
        <translation>Полноцветный режим</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top color changed</source>
        <translation>Смена первого цвета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom color changed</source>
        <translation>Смена второго цвета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 1</source>
        <translation>Свой 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 2</source>
        <translation>Свой 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock/Unlock Win</source>
        <translation>Блок./разблок. Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock win</source>
        <translation>Блокировка Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock win</source>
        <translation>Разблокировка Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default layer</source>
        <translation>Основной слой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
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
        <translation>Режим 2.4G</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB switching</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock keyboard</source>
        <translation>Блокировка клавиатуры</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power query</source>
        <translation>Уровень заряда</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close all</source>
        <translation>Выключить всё</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close back light</source>
        <translation>Выкл. подсветку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop back light</source>
        <translation>Остановить подсветку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light recording</source>
        <translation>Запись подсветки</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Close side light</source>
        <translation>Выкл. боковую подсветку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop side light</source>
        <translation>Остановить боковую подсветку</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-1078"/>
        <location line="+891"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-142"/>
        <source>Device List</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <location line="-890"/>
        <location line="+891"/>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <location line="-889"/>
        <location line="+891"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Идёт калибровка клавиши, подождите немного</translation>
    </message>
    <message>
        <location filename="../src/device/tabtips.cpp" line="+31"/>
        <source>Key Custom</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Setting</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+119"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile menu</source>
        <translation>Меню профилей</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Supported keyboards: %1.</source>
        <translation>Поддерживаемые клавиатуры: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supported keyboard is found by itself as soon as it is plugged in.</source>
        <translation>Поддерживаемая клавиатура находится сама, как только её подключают.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboards plugged in now are not seen: the system&apos;s device manager (udev) is not running. Plug the keyboard in, then start Tidelumen again.</source>
        <translation>Подключаемые сейчас клавиатуры не обнаруживаются: диспетчер устройств системы (udev) не запущен. Подключите клавиатуру, затем снова запустите Tidelumen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>All keys calibration in progress ...</source>
        <translation>Идёт калибровка всех клавиш...</translation>
    </message>
    <message>
        <location line="-591"/>
        <source>The device is offline</source>
        <translation>Устройство не в сети</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device has been turned on</source>
        <translation>Устройство включено</translation>
    </message>
    <message>
        <location filename="../src/device/linkreadiness.cpp" line="+98"/>
        <source>%1 cannot be opened: this account may not use the keyboard.</source>
        <translation>Не удаётся открыть %1: у этой учётной записи нет права пользоваться клавиатурой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule that allows it is installed: unplug the keyboard and plug it in again.</source>
        <translation>Правило, которое это разрешает, установлено: отключите клавиатуру и подключите её снова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the rule that allows it: copy 60-tidelumen.rules (in packaging/ of the source) to /etc/udev/rules.d/, run &quot;sudo udevadm control --reload&quot;, then unplug the keyboard and plug it in again. Installing the package does all of this.</source>
        <translation>Установите правило, которое это разрешает: скопируйте 60-tidelumen.rules (в packaging/ исходного кода) в /etc/udev/rules.d/, выполните «sudo udevadm control --reload», затем отключите клавиатуру и подключите её снова. Пакет при установке делает всё это сам.</translation>
    </message>
    <message>
        <location filename="../src/device/keyboardprofiles.cpp" line="+123"/>
        <source>Device not responding, please reconnect</source>
        <translation>Устройство не отвечает, переподключите его</translation>
    </message>
    <message>
        <location filename="../src/keyboardview/keyselectframe.cpp" line="+225"/>
        <source>Cannot remapped</source>
        <translation>Нельзя переназначить</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.cpp" line="+31"/>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>Если выбрано «Одна клавиша», просто нажмите нужную клавишу, чтобы завершить настройку;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Если выбрано «Комбинация клавиш», выберите хотя бы одну клавишу-модификатор и ещё одну клавишу, например L_Shift+A или L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Клавиша может выполнять до четырёх функций: от 1 до 4 функций назначаются на четыре разные глубины нажатия.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>У клавиши две функции: одна при удержании, другая при нажатии.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Нажмите эту клавишу, чтобы включить или выключить непрерывное срабатывание.</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-453"/>
        <source>The device has no atmosphere lamp</source>
        <translation>У устройства нет боковой подсветки</translation>
    </message>
    <message>
        <location filename="../src/sdk/cquelmohid.h" line="+91"/>
        <source>Cannot open the device (check permissions)</source>
        <translation>Не удаётся открыть устройство (проверьте права доступа)</translation>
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
        <translation>1. Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Explain</source>
        <translation>2. Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Explain</source>
        <translation>3. Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Explain</source>
        <translation>4. Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Explain</source>
        <translation>5. Пояснение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Explain</source>
        <translation>Пояснение</translation>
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
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Откл. клавишу Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Откл. SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Откл. ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Откл. ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Сон подсветки через:</translation>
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
        <translation>сек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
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
        <translation>мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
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
        <translation>Настройте ход срабатывания и ход сброса в зависимости от того, как вы нажимаете и отпускаете клавишу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary sensitivity</source>
        <translation>Раздельная чувствительность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Можно отдельно задать ход для нажатия (срабатывание) и отпускания (сброс) в режиме Rapid Trigger.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press/Release</source>
        <translation>Нажатие/отпускание</translation>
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
        <translation>Нажатие</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key anti shake</source>
        <translation>Антидребезг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate return</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into calibration mode</source>
        <translation>Режим калибровки</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity tracking</source>
        <translation>Отслеживание силы нажатия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset sensitivity</source>
        <translation>Сбросить чувствительность</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <location filename="../src/firmware/updatefirmwareinfoitem.cpp" line="+63"/>
        <source>Product name:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnected</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete</source>
        <translation>Готово</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="-1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="+2"/>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>outsidefile</name>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+87"/>
        <source>the file</source>
        <translation>файл</translation>
    </message>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="-111"/>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+67"/>
        <location line="+50"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="-45"/>
        <location line="+48"/>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1: the path is longer than the %2 bytes the system takes</source>
        <translation>%1: путь длиннее %2 байт, которые принимает система</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the name is longer than the %2 bytes the system takes</source>
        <translation>%1: имя длиннее %2 байт, которые принимает система</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 больше %2 КБ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 changed while it was read</source>
        <translation>%1 изменился во время чтения</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+99"/>
        <source>%1 nests deeper than %2 levels</source>
        <translation>Вложенность %1 больше %2 уровней</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>%1 holds more than %2 elements</source>
        <translation>%1 содержит более %2 элементов</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has an element with more than %2 attributes</source>
        <translation>%1 содержит элемент с более чем %2 атрибутами</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is not well-formed XML (%2 at byte %3)</source>
        <translation>%1 не является корректным XML (%2 в байте %3)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 holds more than %2 elements in one list or object</source>
        <translation>%1 содержит более %2 элементов в одном списке или объекте</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has a member name with an escape</source>
        <translation>%1 содержит имя поля с escape-последовательностью</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names &quot;%2&quot; twice in one object</source>
        <translation>%1 указывает «%2» дважды в одном объекте</translation>
    </message>
</context>
<context>
    <name>picturecache</name>
    <message>
        <location filename="../src/keyboardview/picturecache.cpp" line="+75"/>
        <source>%1 is not a PNG, JPEG, BMP or GIF picture</source>
        <translation>%1 — не изображение PNG, JPEG, BMP или GIF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 x %3 pixels, more than a keyboard picture has</source>
        <translation>%1 имеет %2 x %3 пикселей, больше, чем у изображения клавиатуры</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be decoded: %2</source>
        <translation>не удаётся декодировать %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 of the keyboard %2 cannot be used: %3. The keyboard is drawn from its layout instead.</source>
        <translation>Изображение %1 клавиатуры %2 нельзя использовать: %3. Клавиатура нарисована по её раскладке.</translation>
    </message>
</context>
</TS>
