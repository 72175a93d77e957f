<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>CrashNotice</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+44"/>
        <source>Tidelumen stopped unexpectedly. Start it again to go on.</source>
        <translation>توقف Tidelumen بشكل غير متوقع. شغّله مرة أخرى للمتابعة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tidelumen stopped unexpectedly. A report was written to %1. Start Tidelumen again to go on; if it stops again, send that report with a few words on what you were doing.</source>
        <translation>توقف Tidelumen بشكل غير متوقع. كُتب تقرير في %1. شغّل Tidelumen مرة أخرى للمتابعة؛ وإذا توقف مرة أخرى فأرسل ذلك التقرير مع بضع كلمات عمّا كنت تفعله.</translation>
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
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Normal Keys</source>
        <translation>مفاتيح عادية</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Special Keys</source>
        <translation>مفاتيح خاصة</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+148"/>
        <source>Tidelumen is already running but does not answer. End it or wait for it, then start Tidelumen again.</source>
        <translation>Tidelumen قيد التشغيل بالفعل لكنه لا يستجيب. أنهِه أو انتظره، ثم شغّل Tidelumen مرة أخرى.</translation>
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
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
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
        <translation>تعيين ملف تعريف</translation>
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
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>ضغط قوي</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+23"/>
        <source>Remap Key</source>
        <translation>إعادة تعيين مفتاح</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+1"/>
        <source>Remap with key?</source>
        <translation>التعيين إلى أي مفتاح؟</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <location filename="../src/widgets/dcustomeventtipexplain.cpp" line="+44"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.ui" line="+80"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+310"/>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <location line="+467"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Function:</source>
        <translation>الوظيفة:</translation>
    </message>
    <message>
        <location line="+303"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+256"/>
        <source>NULL</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-261"/>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/device/ddevicepage.cpp" line="+1148"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-243"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remap Key</source>
        <translation>إعادة تعيين مفتاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch Profile</source>
        <translation>تبديل ملف التعريف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch Application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard Light</source>
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atmosphere Light</source>
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Config</source>
        <translation>إعدادات المفاتيح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Senior Keys</source>
        <translation>مفاتيح متقدمة</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+200"/>
        <source>Please select one Key first</source>
        <translation>يرجى تحديد مفتاح أولاً</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting failed because the text is empty</source>
        <translation>فشل الإعداد لأن النص فارغ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknow</source>
        <translation>غير معروف</translation>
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
        <translation>عنصر إضاءة مخصصة</translation>
    </message>
    <message>
        <location filename="../src/lighting/dcustomlightlistitem.cpp" line="+52"/>
        <source>Alphabets</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WASD+Arrows</source>
        <translation>WASD+الأسهم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom %1</source>
        <translation>مخصص %1</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <location filename="../src/appcore/ddatamanager.cpp" line="+50"/>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>%1 could not be written; the change was not made</source>
        <translation>تعذّرت الكتابة إلى %1؛ لم يُطبَّق التغيير</translation>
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
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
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
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+268"/>
        <location line="+214"/>
        <source>The number of profile has reached the maximum</source>
        <translation>وصل عدد ملفات التعريف إلى الحد الأقصى</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>فشل الإنشاء، هذا الموضع مستخدم بالفعل، يرجى التحقق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create profile successful</source>
        <translation>تم إنشاء ملف التعريف بنجاح</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Need keep at least one profile</source>
        <translation>يجب الاحتفاظ بملف تعريف واحد على الأقل</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete profile successful</source>
        <translation>تم حذف ملف التعريف بنجاح</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Profile name can&apos;t empty</source>
        <translation>لا يمكن أن يكون اسم ملف التعريف فارغاً</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another profile is already named &quot;%1&quot;</source>
        <translation>يوجد ملف تعريف آخر باسم &quot;%1&quot; بالفعل</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Create profile failed: %1</source>
        <translation>فشل إنشاء الملف الشخصي: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete profile failed: %1</source>
        <translation>فشل حذف الملف الشخصي: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Modify profile info failed: %1</source>
        <translation>فشل تعديل الملف الشخصي: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modify profile info successful</source>
        <translation>تم تعديل معلومات ملف التعريف بنجاح</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select save directory first</source>
        <translation>يرجى تحديد مجلد الحفظ أولاً</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This index node non-existent</source>
        <translation>هذا الموضع غير موجود</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Export profile failed: %1</source>
        <translation>فشل تصدير ملف التعريف: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export profile successful</source>
        <translation>تم تصدير ملف التعريف بنجاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export profile failed</source>
        <translation>فشل تصدير ملف التعريف</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open profile file</source>
        <translation>فتح ملف تعريف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile files(*.xml)</source>
        <translation>ملفات التعريف(*.xml)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select import file first</source>
        <translation>يرجى تحديد ملف الاستيراد أولاً</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import profile failed: %1</source>
        <translation>فشل استيراد ملف التعريف: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import profile successful</source>
        <translation>تم استيراد ملف التعريف بنجاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import profile failed</source>
        <translation>فشل استيراد ملف التعريف</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+72"/>
        <source>The text of the key cannot be pasted: the keyboard layout has no Ctrl key, or there is no X server</source>
        <translation>تعذّر لصق نص المفتاح: تخطيط لوحة المفاتيح لا يحتوي على مفتاح Ctrl، أو لا يوجد خادم X</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+87"/>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة تعيين ملف التعريف الحالي؟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+6"/>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-16"/>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <location filename="../src/device/lighthandover.cpp" line="+134"/>
        <source>The custom light could not be saved</source>
        <translation>تعذّر حفظ الإضاءة المخصصة</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="-564"/>
        <source>The profile folder %1 cannot be created; profiles cannot be saved</source>
        <translation>تعذّر إنشاء مجلد ملفات التعريف %1؛ لا يمكن حفظ ملفات التعريف</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The profile file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>كان ملف التعريف تالفاً وتمت إعادة تعيينه؛ واحتُفظ بالنسخة التالفة باسم %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profiles</source>
        <translation>ملفات التعريف</translation>
    </message>
    <message>
        <location filename="../src/devicelink/magneticreports.cpp" line="+134"/>
        <location line="+17"/>
        <source>The key calibration successful</source>
        <translation>تمت معايرة المفتاح بنجاح</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The key calibration is running</source>
        <translation>معايرة المفتاح قيد التنفيذ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <location line="+5"/>
        <source>The key calibration failed</source>
        <translation>فشلت معايرة المفتاح</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+495"/>
        <source>The keyboard or profile shown changed before the answer: nothing was done</source>
        <translation>تغيّرت لوحة المفاتيح أو ملف التعريف المعروض قبل الإجابة: لم يُنفَّذ شيء</translation>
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
        <translation>معلومات البرنامج الثابت</translation>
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
        <translation>اختصارات</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-18"/>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+3"/>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+1"/>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-2"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+5"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <location filename="../src/trigger/dkeycalibrationexplaindia.cpp" line="+112"/>
        <source>1.Into key calibration mode first;</source>
        <translation>1. ادخل وضع معايرة المفاتيح أولاً؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Select one key;</source>
        <translation>2. حدد مفتاحاً واحداً؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. انقر على &quot;بدء المعايرة&quot;؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Press the selected key;</source>
        <translation>4. اضغط المفتاح المحدد؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Return key calibration results;</source>
        <translation>5. تُعرض نتائج معايرة المفتاح؛</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set the required press key duration for triggering.</source>
        <translation>اضبط مدة الضغط المطلوبة على المفتاح للتفعيل.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>عند تفعيل معايرة جميع المفاتيح، يرجى الضغط على جميع المفاتيح لإكمال المعايرة.</translation>
    </message>
</context>
<context>
    <name>DKeyCapturePage</name>
    <message>
        <location filename="../src/keyassign/dkeycapturepage.cpp" line="+66"/>
        <source>Light Press</source>
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy Press</source>
        <translation>ضغط قوي</translation>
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
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>ضغط قوي</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+25"/>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+1"/>
        <source>Enter key?</source>
        <translation>أدخل مفتاحاً</translation>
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
        <translation>إعدادات المفاتيح</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switch loop</source>
        <translation>تبديل دوري</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-22"/>
        <source>Lock win</source>
        <translation>قفل Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Unlock win</source>
        <translation>إلغاء قفل Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Lock keyboard</source>
        <translation>قفل لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Power query</source>
        <translation>عرض مستوى البطارية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+2"/>
        <source>USB switching</source>
        <translation>التبديل إلى USB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>2.4G switching</source>
        <translation>التبديل إلى 2.4G</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 1</source>
        <translation>بلوتوث 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 2</source>
        <translation>بلوتوث 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Bluetooth 3</source>
        <translation>بلوتوث 3</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-13"/>
        <source>Lock/Unlock Win</source>
        <translation>قفل/إلغاء قفل Win</translation>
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
        <translation>تعطيل</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>NULL</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/keyassign/dkeydisablepage.cpp" line="+1"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeydisablepage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>اختيار تطبيق</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="-38"/>
        <source>Please select the path where your app is located</source>
        <translation>يرجى تحديد مسار التطبيق</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="+1"/>
        <source>Select application</source>
        <translation>اختيار التطبيق</translation>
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
        <translation>نص</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Enter text ...</source>
        <translation>أدخل النص ...</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="-29"/>
        <source>Overall light</source>
        <translation>الإضاءة الكلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>الإضاءة التفاعلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>All light</source>
        <translation>كل الإضاءة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>السطوع +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>السطوع -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>السرعة +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>السرعة -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction +1</source>
        <translation>الاتجاه +1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction -1</source>
        <translation>الاتجاه -1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction Loop</source>
        <translation>تدوير الاتجاه</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>وضع الألوان الكاملة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>تغيير اللون العلوي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>تغيير اللون السفلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close all</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close back light</source>
        <translation>إيقاف الإضاءة الخلفية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Stop back light</source>
        <translation>إيقاف مؤقت للإضاءة الخلفية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Light recording</source>
        <translation>تسجيل الإضاءة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 1</source>
        <translation>مخصص 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 2</source>
        <translation>مخصص 2</translation>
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
        <translation>النوع:</translation>
    </message>
    <message>
        <location line="+291"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Brightness:</source>
        <translation>السطوع:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Direction:</source>
        <translation>الاتجاه:</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Light mode</source>
        <translation>وضع الإضاءة</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <location line="+219"/>
        <location line="+1"/>
        <source>Full color</source>
        <translation>ألوان كاملة</translation>
    </message>
    <message>
        <location line="+49"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Top color</source>
        <translation>اللون العلوي</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Bottom color</source>
        <translation>اللون السفلي</translation>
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
        <translation>إضاءة مخصصة</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-8"/>
        <location line="+191"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+18"/>
        <location line="+21"/>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-18"/>
        <location line="+22"/>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-24"/>
        <location line="+21"/>
        <source>Breath</source>
        <translation>تنفّس</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-20"/>
        <location line="+21"/>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <location line="-8"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-14"/>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Snake</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-1"/>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+10"/>
        <source>Auto Ripple</source>
        <translation>تموّج تلقائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-8"/>
        <source>Aurora</source>
        <translation>شفق</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Ripple</source>
        <translation>تموّج</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-2"/>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Cross</source>
        <translation>تقاطع</translation>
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
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Speed Respond</source>
        <translation>استجابة السرعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Musical Rhythm</source>
        <translation>إيقاع الموسيقى</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-7"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+14"/>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+2"/>
        <source>Close</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard/Ambient</source>
        <translation>لوحة المفاتيح/المحيطة</translation>
    </message>
    <message>
        <location filename="../src/lighting/customlightlist.cpp" line="+138"/>
        <source>Two custom lights must be in use to swap one</source>
        <translation>يجب استخدام إضاءتين مخصصتين لتبديل إحداهما</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The custom light could not be saved</source>
        <translation>تعذّر حفظ الإضاءة المخصصة</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Custom light name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الإضاءة المخصصة فارغاً</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modify custom light name successful</source>
        <translation>تم تعديل اسم الإضاءة المخصصة بنجاح</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify custom light name failed</source>
        <translation>فشل تعديل اسم الإضاءة المخصصة</translation>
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
        <translation>تسجيل الدخول</translation>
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
        <translation>نوع التشغيل</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Continous playback on/off</source>
        <translation>تشغيل/إيقاف التشغيل المتواصل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="-1"/>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل طوال الضغط على المفتاح المعيّن</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number</source>
        <translation>عدد مرات التشغيل</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number 1,2,3...</source>
        <translation>عدد مرات التشغيل 1,2,3...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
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
        <translation>ربط</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacrolistitem.cpp" line="+61"/>
        <source>Macro menu</source>
        <translation>قائمة الماكرو</translation>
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
        <translation>تسجيل الماكرو</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Macro Group</source>
        <translation>مجموعة الماكرو</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Delay Setting</source>
        <translation>إعداد التأخير</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Recording delay</source>
        <translation>تسجيل التأخير</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No delay</source>
        <translation>بدون تأخير</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Default delay</source>
        <translation>التأخير الافتراضي</translation>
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
        <translation>تسجيل</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Event List</source>
        <translation>قائمة الأحداث</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Record is empty</source>
        <translation>التسجيل فارغ</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Insert Event</source>
        <translation>إدراج حدث</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Insert event after</source>
        <translation>إدراج الحدث بعد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event before</source>
        <translation>إدراج الحدث قبل</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+566"/>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <location line="-532"/>
        <location line="+566"/>
        <source>Keyboard Event</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="-556"/>
        <location line="+566"/>
        <source>Mouse Event</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <location line="-559"/>
        <location line="+424"/>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Operate</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+540"/>
        <source>Please enter a key</source>
        <translation>يرجى إدخال مفتاح</translation>
    </message>
    <message>
        <location line="-514"/>
        <location line="+604"/>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <location line="-581"/>
        <location line="+588"/>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+575"/>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Please enter delay number</source>
        <translation>يرجى إدخال قيمة التأخير</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Press Key</source>
        <translation>ضغط مفتاح</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Mouse</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacropage.cpp" line="+32"/>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total time</source>
        <translation>المدة الإجمالية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start record</source>
        <translation>بدء التسجيل</translation>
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
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="-696"/>
        <source>The settings file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>كان ملف الإعدادات تالفاً وتمت إعادة تعيينه؛ واحتُفظ بالنسخة التالفة باسم %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some settings could not be read and are back at their defaults (%1); the damaged file was kept as %2</source>
        <translation>تعذرت قراءة بعض الإعدادات فأُعيدت إلى قيمها الافتراضية (%1)؛ واحتُفظ بالملف التالف باسم %2</translation>
    </message>
    <message>
        <location line="+347"/>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tidelumen will close once the update has ended.</source>
        <translation>سيُغلق Tidelumen بعد انتهاء التحديث.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/traymenu.cpp" line="+45"/>
        <source>Minimize(&amp;N)</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize(&amp;X)</source>
        <translation>تكبير(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revert(&amp;R)</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+177"/>
        <source>Keyboard service failed to start</source>
        <translation>فشل بدء خدمة لوحة المفاتيح</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/storenotices.cpp" line="+22"/>
        <source>The advanced-key file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>كان ملف المفاتيح المتقدمة تالفًا وأُعيد إنشاؤه؛ حُفظت النسخة التالفة باسم %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The macro file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>كان ملف الماكرو تالفًا وأُعيد إنشاؤه؛ حُفظت النسخة التالفة باسم %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1
The file %2 is left as it is, and changes to it are refused until it can be read.</source>
        <translation>%1
يُترك الملف %2 كما هو، وتُرفض التغييرات عليه إلى أن تمكن قراءته.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+145"/>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Tidelumen keeps running: the desktop has no tray, so closing the window minimises it. To quit, press Alt+F4 in the window, or turn off &quot;%1&quot; in Settings and close it.</source>
        <translation>يظل Tidelumen قيد التشغيل: لا يوجد في سطح المكتب علبة نظام، لذا يؤدي إغلاق النافذة إلى تصغيرها. للإنهاء، اضغط Alt+F4 في النافذة، أو أوقف «%1» في الإعدادات ثم أغلقها.</translation>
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
        <translation>أزرار الماوس</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-18"/>
        <source>Mouse Left</source>
        <translation>زر الماوس الأيسر</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Center</source>
        <translation>زر الماوس الأوسط</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Right</source>
        <translation>زر الماوس الأيمن</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+4"/>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+3"/>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-4"/>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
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
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-21"/>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+3"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-5"/>
        <source>Volume +</source>
        <translation>مستوى الصوت +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Volume -</source>
        <translation>مستوى الصوت -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+5"/>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+2"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-1"/>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+4"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة+</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة-</translation>
    </message>
</context>
<context>
    <name>DOnboardDownload</name>
    <message>
        <location filename="../src/devicelink/donboarddownload.cpp" line="+38"/>
        <source>Download config successful</source>
        <translation>تم تنزيل الإعدادات إلى لوحة المفاتيح بنجاح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download config failed, Please try again</source>
        <translation>فشل تنزيل الإعدادات، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read %1: nothing was written to the keyboard</source>
        <translation>تعذّرت قراءة %1: لم يُكتب أي شيء إلى لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing was written to the keyboard</source>
        <translation>%1: لم يُكتب أي شيء إلى لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please wait until the download has finished</source>
        <translation>يرجى الانتظار حتى ينتهي التنزيل</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Too many macro keys (at most %1)</source>
        <translation>عدد مفاتيح الماكرو كبير جداً (الحد الأقصى %1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A macro has more than %1 events</source>
        <translation>يحتوي أحد الماكرو على أكثر من %1 حدثاً</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Too many advanced keys (at most %1)</source>
        <translation>عدد المفاتيح المتقدمة كبير جداً (الحد الأقصى %1)</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <location filename="../src/trigger/dperformancepage.cpp" line="+63"/>
        <source>If Win Lock is on:</source>
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة بعد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح بعد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف الحالي</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>No keyboard settings of this desktop could be opened (none of GNOME, KDE Plasma, Cinnamon, Xfce, MATE or LXQt was found)</source>
        <translation>تعذر فتح إعدادات لوحة المفاتيح لسطح المكتب هذا (لم يُعثر على GNOME أو KDE Plasma أو Cinnamon أو Xfce أو MATE أو LXQt)</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <location filename="../src/device/dprofilemenutoolwidget.cpp" line="+23"/>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Name</source>
        <translation>إعادة التسمية</translation>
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
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Heavy Press</source>
        <translation>ضغط قوي</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-4"/>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+12"/>
        <location line="+19"/>
        <location line="+10"/>
        <source>NULL</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-40"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>حذف</translation>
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
        <translation>مفاتيح متقدمة</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dseniorkeysbindingpage.cpp" line="+4"/>
        <location line="+44"/>
        <source>(missing)</source>
        <translation>(مفقود)</translation>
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
        <translation>مفاتيح متقدمة</translation>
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
        <translation>إنشاء</translation>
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
        <translation>للمفتاح وظيفتان: واحدة عند الضغط المطوّل وأخرى عند النقر.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-4"/>
        <location line="+385"/>
        <source>Hold</source>
        <translation>ضغط مطوّل</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <location line="+385"/>
        <source>Click</source>
        <translation>نقر</translation>
    </message>
    <message>
        <location line="+88"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <source>Hold Duration</source>
        <translation>مدة الضغط المطوّل</translation>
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
        <translation>انقر هذا المفتاح لتشغيل التفعيل المتواصل أو إيقافه.</translation>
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
        <translation>لا توجد مفاتيح متقدمة</translation>
    </message>
    <message>
        <location line="+84"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-5"/>
        <source>Single Key</source>
        <translation>مفتاح واحد</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+1"/>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-11"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key press starts</source>
        <translation>بدء ضغط المفتاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully pressed</source>
        <translation>المفتاح مضغوط بالكامل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key release starts</source>
        <translation>بدء تحرير المفتاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully released</source>
        <translation>المفتاح محرر بالكامل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the key modes</source>
        <translation>حول أوضاع المفتاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About DKS, MT and TGL</source>
        <translation>حول DKS وMT وTGL</translation>
    </message>
    <message>
        <location line="+385"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>المفتاح %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The number of senior keys has reached the maximum</source>
        <translation>وصل عدد المفاتيح المتقدمة إلى الحد الأقصى</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+35"/>
        <location line="+22"/>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Create senior keys successful</source>
        <translation>تم إنشاء المفتاح المتقدم بنجاح</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys are still bound to this senior key. Delete it anyway?</source>
        <translation>لا تزال مفاتيح مرتبطة بهذا المفتاح المتقدم. هل تريد حذفه على أي حال؟</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete senior keys successful</source>
        <translation>تم حذف المفتاح المتقدم بنجاح</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.ui" line="+14"/>
        <source>Explain</source>
        <translation>شرح</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Single Key / Key Combination</source>
        <translation>مفتاح واحد / تركيبة مفاتيح</translation>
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
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+111"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+4"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل التطبيق عند بدء تشغيل النظام (مصغّراً)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+2"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Close startup to tray</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Upgrade</source>
        <translation>الترقية</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Firmware upgrade check</source>
        <translation>التحقق من تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Application software</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="-129"/>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set config success</source>
        <translation>تم حفظ الإعدادات بنجاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed</source>
        <translation>فشل حفظ الإعدادات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed: %1</source>
        <translation>فشل الإعداد: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>the login entry %1 could not be written (%2)</source>
        <translation>تعذّرت كتابة مدخل بدء التشغيل %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not read back</source>
        <translation>لا تمكن قراءته مجددًا</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No upgradeable devices found</source>
        <translation>لم يتم العثور على أجهزة قابلة للتحديث</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it comes with no warranty.</source>
        <translation>برنامج حر بموجب رخصة جنو العمومية العامة، الإصدار 3 أو أي إصدار لاحق (GPL-3.0-or-later)؛ ويأتي دون أي ضمان.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project page: %1</source>
        <translation>صفحة المشروع: %1</translation>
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
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="-21"/>
        <source>All light</source>
        <translation>كل الإضاءة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Overall light</source>
        <translation>الإضاءة الكلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>الإضاءة التفاعلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>السطوع +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>السطوع -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>السرعة +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>السرعة -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>وضع الألوان الكاملة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>تغيير اللون العلوي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>تغيير اللون السفلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Close side light</source>
        <translation>إيقاف الإضاءة الجانبية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Stop side light</source>
        <translation>إيقاف مؤقت للإضاءة الجانبية</translation>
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
        <translation>نقاط التفعيل لإجراءات DKS</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dstrokeconfigview.cpp" line="+3"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Operate failed</source>
        <translation>فشلت العملية</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <location filename="../src/trigger/dtriggersettingpage.cpp" line="+129"/>
        <source>Explanation</source>
        <translation>شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity of pressing and releasing</source>
        <translation>حساسية الضغط والتحرير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key calibration mode</source>
        <translation>وضع معايرة المفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Start calibration</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys calibration</source>
        <translation>معايرة جميع المفاتيح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>خصّص مسافة التفعيل ومسافة إعادة الضبط وفقاً لطريقتك في الضغط على المفتاح أو تحريره.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>يمكنك ضبط مسافة Rapid Trigger للضغط (التفعيل) وللتحرير (إعادة الضبط) كلٌّ على حدة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press</source>
        <translation>الضغط</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger</source>
        <translation>التفعيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>التحرير</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The keyboard has not reported its key travel yet, please wait a moment</source>
        <translation>لم تُبلغ لوحة المفاتيح عن مسافة ضغط المفاتيح بعد، يرجى الانتظار قليلاً</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <location filename="../src/firmware/dupdatefirmwaredia.cpp" line="+70"/>
        <source>Update Firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء تحديث البرنامج الثابت!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Update successful</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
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
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeBackend</name>
    <message>
        <location filename="../src/firmware/firmwareupgradebackend.cpp" line="+330"/>
        <source>The record of an unfinished firmware update, %1, was damaged (%2) and has been set aside as %3.</source>
        <translation>سجل تحديث برنامج ثابت غير مكتمل، %1، كان تالفًا (%2) ونُحّي جانبًا باسم %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(it could not be moved)</source>
        <translation>(تعذّر نقله)</translation>
    </message>
</context>
<context>
    <name>MacroEvents</name>
    <message>
        <location filename="../src/macro/macroevents.cpp" line="+266"/>
        <location line="+55"/>
        <location line="+133"/>
        <source>Please select a specific location first</source>
        <translation>يرجى تحديد موضع أولاً</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+58"/>
        <location line="+17"/>
        <source>Please enter a key</source>
        <translation>يرجى إدخال مفتاح</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The record of events has reached the limit</source>
        <translation>وصل عدد الأحداث المسجلة إلى الحد الأقصى</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insert failed</source>
        <translation>فشل الإدراج</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert successful</source>
        <translation>تم الإدراج بنجاح</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Modify failed</source>
        <translation>فشل التعديل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modify successful</source>
        <translation>تم التعديل بنجاح</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please select a macro first</source>
        <translation>يرجى تحديد ماكرو أولاً</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro failed</source>
        <translation>فشل مسح تسجيل الماكرو</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro successful</source>
        <translation>تم مسح تسجيل الماكرو بنجاح</translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <location filename="../src/macro/macrolist.cpp" line="+119"/>
        <source>Macro name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الماكرو فارغاً</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify macro name successful</source>
        <translation>تم تعديل اسم الماكرو بنجاح</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+8"/>
        <source>Add macro failed</source>
        <translation>فشلت إضافة الماكرو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add macro successful</source>
        <translation>تمت إضافة الماكرو بنجاح</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete macro</source>
        <translation>حذف الماكرو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys of the current profile still play the macro &quot;%1&quot;. Delete it anyway? Those keys keep playing the macro as it is now.</source>
        <translation>لا تزال مفاتيح في ملف التعريف الحالي تشغّل الماكرو &quot;%1&quot;. هل تريد حذفه على أي حال؟ ستستمر تلك المفاتيح في تشغيل الماكرو بحالته الحالية.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Delete macro failed</source>
        <translation>فشل حذف الماكرو</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete macro successful</source>
        <translation>تم حذف الماكرو بنجاح</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select save directory first</source>
        <translation>يرجى تحديد مجلد الحفظ أولاً</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+14"/>
        <source>Export macro failed</source>
        <translation>فشل تصدير الماكرو</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Export macro failed: %1</source>
        <translation>فشل تصدير الماكرو: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export macro successful</source>
        <translation>تم تصدير الماكرو بنجاح</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو(*.xml)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import macro failed: %1</source>
        <translation>فشل استيراد الماكرو: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+10"/>
        <source>Import macro failed</source>
        <translation>فشل استيراد الماكرو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import macro successful</source>
        <translation>تم استيراد الماكرو بنجاح</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>The macro list changed before the answer: nothing was deleted</source>
        <translation>تغيّرت قائمة الماكرو قبل الإجابة: لم يُحذف شيء</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <location filename="../src/macro/macrorecorder.cpp" line="+100"/>
        <source>Stop record</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start record macro</source>
        <translation>بدء تسجيل الماكرو</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop record macro</source>
        <translation>إيقاف تسجيل الماكرو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving the recorded events failed</source>
        <translation>فشل حفظ الأحداث المسجلة</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+11"/>
        <location line="+31"/>
        <location line="+48"/>
        <source>The record of events has reached the limit</source>
        <translation>وصل عدد الأحداث المسجلة إلى الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>ModelCatalogue</name>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="+238"/>
        <source>%1 is not a text file</source>
        <translation>%1 ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 lists no keys</source>
        <translation>لا يسرد %1 أي مفاتيح</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The keyboards described in %1 cannot be used: %2</source>
        <translation>لا يمكن استخدام لوحات المفاتيح الموصوفة في %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyboard %1 described in %2 cannot be used: %3</source>
        <translation>لا يمكن استخدام لوحة المفاتيح %1 الموصوفة في %2: %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>ليس JSON (%1 عند البايت %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds no &quot;models&quot; list</source>
        <translation>لا يحتوي على قائمة &quot;models&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no. %1</source>
        <translation>رقم %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is listed twice</source>
        <translation>مدرجة مرتين</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/appcore/qtlinguist.cpp" line="+25"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="-142"/>
        <source>Software exit</source>
        <translation>إنهاء البرنامج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conflict, software out of operation!</source>
        <translation>حدث تعارض، توقف البرنامج عن العمل!</translation>
    </message>
    <message>
        <location filename="../src/appcore/ddatamanager_keyfunction.cpp" line="+56"/>
        <source>Volume +</source>
        <translation>مستوى الصوت +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume -</source>
        <translation>مستوى الصوت -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>المقطع التالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>المقطع السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness+</source>
        <translation>سطوع الشاشة+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness-</source>
        <translation>سطوع الشاشة-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mouse Left</source>
        <translation>زر الماوس الأيسر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Center</source>
        <translation>زر الماوس الأوسط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Right</source>
        <translation>زر الماوس الأيمن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backward</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sniper Key</source>
        <translation>زر القنص</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch windows</source>
        <translation>تبديل النوافذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Overall light</source>
        <translation>الإضاءة الكلية</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Interaction light</source>
        <translation>الإضاءة التفاعلية</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>All light</source>
        <translation>كل الإضاءة</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Brightness +</source>
        <translation>السطوع +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>السطوع -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed +</source>
        <translation>السرعة +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed -</source>
        <translation>السرعة -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction +1</source>
        <translation>الاتجاه +1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction -1</source>
        <translation>الاتجاه -1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction Loop</source>
        <translation>تدوير الاتجاه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into full color</source>
        <translation>وضع الألوان الكاملة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top color changed</source>
        <translation>تغيير اللون العلوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom color changed</source>
        <translation>تغيير اللون السفلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 1</source>
        <translation>مخصص 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 2</source>
        <translation>مخصص 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock/Unlock Win</source>
        <translation>قفل/إلغاء قفل Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock win</source>
        <translation>قفل Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock win</source>
        <translation>إلغاء قفل Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN layer</source>
        <translation>طبقة FN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 1</source>
        <translation>بلوتوث 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 2</source>
        <translation>بلوتوث 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bluetooth 3</source>
        <translation>بلوتوث 3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>2.4G switching</source>
        <translation>التبديل إلى 2.4G</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB switching</source>
        <translation>التبديل إلى USB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock keyboard</source>
        <translation>قفل لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power query</source>
        <translation>عرض مستوى البطارية</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close all</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close back light</source>
        <translation>إيقاف الإضاءة الخلفية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop back light</source>
        <translation>إيقاف مؤقت للإضاءة الخلفية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light recording</source>
        <translation>تسجيل الإضاءة</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Close side light</source>
        <translation>إيقاف الإضاءة الجانبية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop side light</source>
        <translation>إيقاف مؤقت للإضاءة الجانبية</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-1078"/>
        <location line="+891"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-142"/>
        <source>Device List</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <location line="-890"/>
        <location line="+891"/>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location line="-889"/>
        <location line="+891"/>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>جارٍ معايرة المفاتيح، يرجى الانتظار قليلاً</translation>
    </message>
    <message>
        <location filename="../src/device/tabtips.cpp" line="+31"/>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Setting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Setting</source>
        <translation>إعدادات التفعيل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Senior Keys</source>
        <translation>مفاتيح متقدمة</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+119"/>
        <source>Zoom out</source>
        <translation>تصغير العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>تكبير العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile menu</source>
        <translation>قائمة ملفات التعريف</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Supported keyboards: %1.</source>
        <translation>لوحات المفاتيح المدعومة: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supported keyboard is found by itself as soon as it is plugged in.</source>
        <translation>يُعثر على لوحة المفاتيح المدعومة تلقائيًا بمجرد توصيلها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboards plugged in now are not seen: the system&apos;s device manager (udev) is not running. Plug the keyboard in, then start Tidelumen again.</source>
        <translation>لا يتم التعرف على لوحات المفاتيح التي توصَّل الآن: مدير أجهزة النظام (udev) لا يعمل. وصِّل لوحة المفاتيح، ثم أعد تشغيل Tidelumen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>All keys calibration in progress ...</source>
        <translation>جارٍ معايرة جميع المفاتيح ...</translation>
    </message>
    <message>
        <location line="-591"/>
        <source>The device is offline</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device has been turned on</source>
        <translation>تم تشغيل الجهاز</translation>
    </message>
    <message>
        <location filename="../src/device/linkreadiness.cpp" line="+98"/>
        <source>%1 cannot be opened: this account may not use the keyboard.</source>
        <translation>تعذّر فتح %1: لا يملك هذا الحساب إذنًا باستخدام لوحة المفاتيح.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule that allows it is installed: unplug the keyboard and plug it in again.</source>
        <translation>القاعدة التي تسمح بذلك مثبّتة: افصل لوحة المفاتيح ثم أعد توصيلها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the rule that allows it: copy 60-tidelumen.rules (in packaging/ of the source) to /etc/udev/rules.d/, run &quot;sudo udevadm control --reload&quot;, then unplug the keyboard and plug it in again. Installing the package does all of this.</source>
        <translation>ثبّت القاعدة التي تسمح بذلك: انسخ 60-tidelumen.rules (في packaging/ من الشيفرة المصدرية) إلى /etc/udev/rules.d/، ونفّذ «sudo udevadm control --reload»، ثم افصل لوحة المفاتيح وأعد توصيلها. تثبيت الحزمة يقوم بكل ذلك.</translation>
    </message>
    <message>
        <location filename="../src/device/keyboardprofiles.cpp" line="+123"/>
        <source>Device not responding, please reconnect</source>
        <translation>الجهاز لا يستجيب، يرجى إعادة توصيله</translation>
    </message>
    <message>
        <location filename="../src/keyboardview/keyselectframe.cpp" line="+225"/>
        <source>Cannot remapped</source>
        <translation>لا يمكن إعادة التعيين</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.cpp" line="+31"/>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>عند اختيار &quot;مفتاح واحد&quot;، يكفي النقر على مفتاح لإكمال إعداده؛</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>عند اختيار &quot;تركيبة مفاتيح&quot;، يجب تحديد مفتاح تعديل واحد على الأقل ومفتاح آخر لإكمال إدخال التركيبة، مثل L_Shift+A أو L_Shift+L_Ctrl+A؛</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>يمكن للمفتاح أداء أربع وظائف: يمكن ربط من 1 إلى 4 وظائف حسب أربع درجات ضغط مختلفة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>للمفتاح وظيفتان: واحدة عند الضغط المطوّل وأخرى عند النقر.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>انقر هذا المفتاح لتشغيل التفعيل المتواصل أو إيقافه.</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-453"/>
        <source>The device has no atmosphere lamp</source>
        <translation>لا يحتوي الجهاز على إضاءة محيطة</translation>
    </message>
    <message>
        <location filename="../src/sdk/cquelmohid.h" line="+91"/>
        <source>Cannot open the device (check permissions)</source>
        <translation>تعذّر فتح الجهاز (تحقّق من الأذونات)</translation>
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
        <translation>1. شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Explain</source>
        <translation>2. شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Explain</source>
        <translation>3. شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Explain</source>
        <translation>4. شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Explain</source>
        <translation>5. شرح</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Explain</source>
        <translation>شرح</translation>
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
        <translation>عند تفعيل قفل Win:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>سكون الإضاءة بعد:</translation>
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
        <translation>ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>سكون لوحة المفاتيح بعد:</translation>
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
        <translation>دقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>منع السكون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف الحالي</translation>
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
        <translation>خصّص مسافة التفعيل ومسافة إعادة الضبط وفقاً لطريقتك في الضغط على المفتاح أو تحريره.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary sensitivity</source>
        <translation>حساسية منفصلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>يمكنك ضبط مسافة Rapid Trigger للضغط (التفعيل) وللتحرير (إعادة الضبط) كلٌّ على حدة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press/Release</source>
        <translation>الضغط/التحرير</translation>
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
        <translation>الضغط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release</source>
        <translation>التحرير</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key anti shake</source>
        <translation>منع الارتداد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate return</source>
        <translation>معدل الاستطلاع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into calibration mode</source>
        <translation>دخول وضع المعايرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Start calibration</source>
        <translation>بدء المعايرة</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>All keys calibration</source>
        <translation>معايرة جميع المفاتيح</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity tracking</source>
        <translation>تتبّع شدة الضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset sensitivity</source>
        <translation>إعادة تعيين الحساسية</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <location filename="../src/firmware/updatefirmwareinfoitem.cpp" line="+63"/>
        <source>Product name:</source>
        <translation>اسم المنتج:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update progress:</source>
        <translation>تقدّم التحديث:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnected</source>
        <translation>غير متصلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete</source>
        <translation>اكتمل</translation>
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
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="-1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="+2"/>
        <source>Modify Name</source>
        <translation>إعادة التسمية</translation>
    </message>
</context>
<context>
    <name>outsidefile</name>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+87"/>
        <source>the file</source>
        <translation>الملف</translation>
    </message>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="-111"/>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+67"/>
        <location line="+50"/>
        <source>%1 cannot be opened: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="-45"/>
        <location line="+48"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1: the path is longer than the %2 bytes the system takes</source>
        <translation>%1: المسار أطول من %2 بايت التي يقبلها النظام</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the name is longer than the %2 bytes the system takes</source>
        <translation>%1: الاسم أطول من %2 بايت التي يقبلها النظام</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is larger than %2 KB</source>
        <translation>حجم %1 أكبر من %2 كيلوبايت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 changed while it was read</source>
        <translation>تغيّر %1 أثناء قراءته</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+99"/>
        <source>%1 nests deeper than %2 levels</source>
        <translation>تداخل %1 أعمق من %2 مستويات</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>%1 holds more than %2 elements</source>
        <translation>يحتوي %1 على أكثر من %2 عنصر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has an element with more than %2 attributes</source>
        <translation>يحتوي %1 على عنصر به أكثر من %2 سمة</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is not well-formed XML (%2 at byte %3)</source>
        <translation>%1 ليس XML سليم البنية (%2 عند البايت %3)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 holds more than %2 elements in one list or object</source>
        <translation>يحتوي %1 على أكثر من %2 عنصر في قائمة أو كائن واحد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has a member name with an escape</source>
        <translation>يحتوي %1 على اسم عضو فيه تهريب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names &quot;%2&quot; twice in one object</source>
        <translation>يذكر %1 الاسم &quot;%2&quot; مرتين في كائن واحد</translation>
    </message>
</context>
<context>
    <name>picturecache</name>
    <message>
        <location filename="../src/keyboardview/picturecache.cpp" line="+75"/>
        <source>%1 is not a PNG, JPEG, BMP or GIF picture</source>
        <translation>%1 ليست صورة PNG أو JPEG أو BMP أو GIF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 x %3 pixels, more than a keyboard picture has</source>
        <translation>%1 بحجم %2 x %3 بكسل، أكبر من صورة لوحة مفاتيح</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be decoded: %2</source>
        <translation>تعذّر فك ترميز %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 of the keyboard %2 cannot be used: %3. The keyboard is drawn from its layout instead.</source>
        <translation>لا يمكن استخدام الصورة %1 للوحة المفاتيح %2: %3. تُرسم لوحة المفاتيح من تخطيطها بدلًا منها.</translation>
    </message>
</context>
</TS>
