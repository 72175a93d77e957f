<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>CrashNotice</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+44"/>
        <source>Tidelumen stopped unexpectedly. Start it again to go on.</source>
        <translation>O Tidelumen parou inesperadamente. Abra-o novamente para continuar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tidelumen stopped unexpectedly. A report was written to %1. Start Tidelumen again to go on; if it stops again, send that report with a few words on what you were doing.</source>
        <translation>O Tidelumen parou inesperadamente. Foi escrito um relatório em %1. Abra o Tidelumen novamente para continuar; se voltar a parar, envie esse relatório com algumas palavras sobre o que estava a fazer.</translation>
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
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Normal Keys</source>
        <translation>Teclas normais</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyboardview/dallkeysshowpage.cpp" line="+1"/>
        <source>Special Keys</source>
        <translation>Teclas especiais</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <location filename="../src/appshell/main.cpp" line="+148"/>
        <source>Tidelumen is already running but does not answer. End it or wait for it, then start Tidelumen again.</source>
        <translation>O Tidelumen já está em execução mas não responde. Termine-o ou aguarde, e depois inicie o Tidelumen novamente.</translation>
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
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right Click</source>
        <translation>Clique direito</translation>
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
        <translation>Atribuir perfil</translation>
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
        <translation>Pressão leve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+23"/>
        <source>Remap Key</source>
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dchangekeypage.cpp" line="+1"/>
        <source>Remap with key?</source>
        <translation>Reatribuir a que tecla?</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <location filename="../src/widgets/dcustomeventtipexplain.cpp" line="+44"/>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.ui" line="+80"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+310"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+467"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Function:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <location line="+303"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+256"/>
        <source>NULL</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-261"/>
        <source>Default layer</source>
        <translation>Camada predefinida</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <location line="+37"/>
        <location filename="../src/device/ddevicepage.cpp" line="+1148"/>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="+1"/>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dcustomkeyspage.cpp" line="-243"/>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remap Key</source>
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch Profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch Application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard Light</source>
        <translation>Luz do teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key Config</source>
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Operate successful</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <location line="+185"/>
        <location line="+200"/>
        <source>Please select one Key first</source>
        <translation>Selecione primeiro uma tecla</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting failed because the text is empty</source>
        <translation>A configuração falhou porque o texto está vazio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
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
        <translation>Item de luz personalizada</translation>
    </message>
    <message>
        <location filename="../src/lighting/dcustomlightlistitem.cpp" line="+52"/>
        <source>Alphabets</source>
        <translation>Letras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WASD+Arrows</source>
        <translation>WASD+setas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom %1</source>
        <translation>Personalizado %1</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <location filename="../src/appcore/ddatamanager.cpp" line="+50"/>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>%1 could not be written; the change was not made</source>
        <translation>Não foi possível escrever %1; a alteração não foi feita</translation>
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
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>link</source>
        <translation>ligação</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <location line="+303"/>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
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
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+268"/>
        <location line="+214"/>
        <source>The number of profile has reached the maximum</source>
        <translation>O número de perfis atingiu o máximo</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>A criação falhou: esta posição já está ocupada, verifique</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create profile successful</source>
        <translation>Perfil criado com êxito</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Need keep at least one profile</source>
        <translation>É necessário manter pelo menos um perfil</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado com êxito</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Profile name can&apos;t empty</source>
        <translation>O nome do perfil não pode estar vazio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another profile is already named &quot;%1&quot;</source>
        <translation>Outro perfil já se chama «%1»</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Create profile failed: %1</source>
        <translation>Falha ao criar o perfil: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete profile failed: %1</source>
        <translation>Falha ao eliminar o perfil: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Modify profile info failed: %1</source>
        <translation>Falha ao modificar o perfil: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modify profile info successful</source>
        <translation>Informações do perfil alteradas com êxito</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This index node non-existent</source>
        <translation>Esta posição não existe</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Export profile failed: %1</source>
        <translation>Falha ao exportar o perfil: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export profile successful</source>
        <translation>Perfil exportado com êxito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export profile failed</source>
        <translation>Falha ao exportar o perfil</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open profile file</source>
        <translation>Abrir ficheiro de perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile files(*.xml)</source>
        <translation>Ficheiros de perfil(*.xml)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please select import file first</source>
        <translation>Selecione primeiro o ficheiro a importar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import profile failed: %1</source>
        <translation>Falha ao importar o perfil: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import profile successful</source>
        <translation>Perfil importado com êxito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import profile failed</source>
        <translation>Falha ao importar o perfil</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+72"/>
        <source>The text of the key cannot be pasted: the keyboard layout has no Ctrl key, or there is no X server</source>
        <translation>Não é possível colar o texto da tecla: o esquema de teclado não tem tecla Ctrl, ou não há servidor X</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+87"/>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to reset the current profile?</source>
        <translation>Repor o perfil atual?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+6"/>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-16"/>
        <source>Operate successful</source>
        <translation>Operação concluída com êxito</translation>
    </message>
    <message>
        <location filename="../src/device/lighthandover.cpp" line="+134"/>
        <source>The custom light could not be saved</source>
        <translation>Não foi possível guardar a luz personalizada</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="-564"/>
        <source>The profile folder %1 cannot be created; profiles cannot be saved</source>
        <translation>Não é possível criar a pasta de perfis %1; os perfis não podem ser guardados</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The profile file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>O ficheiro de perfis estava danificado e foi reposto; a cópia danificada foi guardada como %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <location filename="../src/devicelink/magneticreports.cpp" line="+134"/>
        <location line="+17"/>
        <source>The key calibration successful</source>
        <translation>Calibração da tecla concluída com sucesso</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The key calibration is running</source>
        <translation>Calibração da tecla em curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <location line="+5"/>
        <source>The key calibration failed</source>
        <translation>A calibração da tecla falhou</translation>
    </message>
    <message>
        <location filename="../src/device/profilerow.cpp" line="+495"/>
        <source>The keyboard or profile shown changed before the answer: nothing was done</source>
        <translation>O teclado ou o perfil apresentado mudou antes da resposta: nada foi feito</translation>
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
        <translation>Info. do firmware</translation>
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
        <translation>Atalhos</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-18"/>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+3"/>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+2"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+1"/>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-2"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="+5"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dhotkeypage.cpp" line="-1"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <location filename="../src/trigger/dkeycalibrationexplaindia.cpp" line="+112"/>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Entre primeiro no modo de calibração das teclas;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Select one key;</source>
        <translation>2. Selecione uma tecla;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Clicked &quot;Start calibration&quot;;</source>
        <translation>3. Clique em &quot;Iniciar calibração&quot;;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Press the selected key;</source>
        <translation>4. Prima a tecla selecionada;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Return key calibration results;</source>
        <translation>5. É apresentado o resultado da calibração da tecla;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set the required press key duration for triggering.</source>
        <translation>Defina durante quanto tempo a tecla tem de ser premida para ativar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Com a calibração de todas as teclas ativada, prima todas as teclas para concluir a calibração.</translation>
    </message>
</context>
<context>
    <name>DKeyCapturePage</name>
    <message>
        <location filename="../src/keyassign/dkeycapturepage.cpp" line="+66"/>
        <source>Light Press</source>
        <translation>Pressão leve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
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
        <translation>Pressão leve</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+25"/>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/keyassign/dkeycombinationpage.cpp" line="+1"/>
        <source>Enter key?</source>
        <translation>Prima uma tecla</translation>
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
        <translation>Config. de teclas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Switch loop</source>
        <translation>Alternar em ciclo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="-22"/>
        <source>Lock win</source>
        <translation>Bloquear Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Unlock win</source>
        <translation>Desbloquear Win</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Lock keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Power query</source>
        <translation>Nível da bateria</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>Default layer</source>
        <translation>Camada predefinida</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>FN1 layer</source>
        <translation>Camada FN1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+2"/>
        <source>USB switching</source>
        <translation>Mudar para USB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyconfigfunctionpage.cpp" line="+1"/>
        <source>2.4G switching</source>
        <translation>Mudar para 2.4G</translation>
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
        <translation>Bloquear/desbloquear Win</translation>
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
        <translation>Desativar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>NULL</source>
        <translation>Nenhuma</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Selecionar aplicação</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="-38"/>
        <source>Please select the path where your app is located</source>
        <translation>Selecione a localização da aplicação</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dkeywithapppage.cpp" line="+1"/>
        <source>Select application</source>
        <translation>Selecionar aplicação</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dkeywithtextpage.cpp" line="+1"/>
        <source>Enter text ...</source>
        <translation>Introduza o texto...</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Luz do teclado</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="-29"/>
        <source>Overall light</source>
        <translation>Luz global</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Luz interativa</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>All light</source>
        <translation>Todas as luzes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Brilho +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Brilho -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Velocidade +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Velocidade -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction +1</source>
        <translation>Direção +1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction -1</source>
        <translation>Direção -1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Direction Loop</source>
        <translation>Direção em ciclo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Modo multicor</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Mudar cor superior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Mudar cor inferior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close all</source>
        <translation>Desligar tudo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Close back light</source>
        <translation>Desligar retroiluminação</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Stop back light</source>
        <translation>Pausar retroiluminação</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Light recording</source>
        <translation>Gravação de luz</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dkeyboardlightcustomeventpage.cpp" line="+1"/>
        <source>Custom 2</source>
        <translation>Personalizado 2</translation>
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
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+291"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <source>Direction:</source>
        <translation>Direção:</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Light mode</source>
        <translation>Modo de luz</translation>
    </message>
    <message>
        <location line="+71"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="+1"/>
        <location line="+219"/>
        <location line="+1"/>
        <source>Full color</source>
        <translation>Multicor</translation>
    </message>
    <message>
        <location line="+49"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Top color</source>
        <translation>Cor superior</translation>
    </message>
    <message>
        <location line="+45"/>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-219"/>
        <location line="+220"/>
        <source>Bottom color</source>
        <translation>Cor inferior</translation>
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
        <translation>Luz personalizada</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-8"/>
        <location line="+191"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+18"/>
        <location line="+21"/>
        <source>Static</source>
        <translation>Estático</translation>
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
        <translation>Respiração</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-20"/>
        <location line="+21"/>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <location line="-8"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-14"/>
        <source>Twinkle</source>
        <translation>Cintilar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Snake</source>
        <translation>Serpente</translation>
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
        <translation>Ondulação auto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Striation</source>
        <translation>Estrias</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-8"/>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+1"/>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-2"/>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Cross</source>
        <translation>Cruz</translation>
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
        <translation>Fogo de artifício</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-4"/>
        <source>Speed Respond</source>
        <translation>Resposta à velocidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+5"/>
        <source>Musical Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="-7"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+14"/>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/sdk/store/colorinfodata.cpp" line="+2"/>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keyboard/Ambient</source>
        <translation>Teclado/Ambiente</translation>
    </message>
    <message>
        <location filename="../src/lighting/customlightlist.cpp" line="+138"/>
        <source>Two custom lights must be in use to swap one</source>
        <translation>Para trocar uma luz personalizada, têm de estar duas em uso</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The custom light could not be saved</source>
        <translation>Não foi possível guardar a luz personalizada</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Custom light name can&apos;t be empty</source>
        <translation>O nome da luz personalizada não pode estar vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modify custom light name successful</source>
        <translation>Nome da luz personalizada alterado com êxito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify custom light name failed</source>
        <translation>Falha ao alterar o nome da luz personalizada</translation>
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
        <translation>Iniciar sessão</translation>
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
        <translation>Reprodução</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Continous playback on/off</source>
        <translation>Reprodução contínua (ligar/desligar)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="-1"/>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+2"/>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla estiver premida</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number</source>
        <translation>N.º de repetições</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Play Number 1,2,3...</source>
        <translation>N.º de repetições 1,2,3...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/keyassign/dmacrocmdpage.cpp" line="+1"/>
        <source>Assign Macro</source>
        <translation>Atribuir macro</translation>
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
        <translation>Atribuir</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacrolistitem.cpp" line="+61"/>
        <source>Macro menu</source>
        <translation>Menu da macro</translation>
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
        <translation>Gravar macro</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Macro Group</source>
        <translation>Grupo de macros</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Delay Setting</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Recording delay</source>
        <translation>Gravar atrasos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Default delay</source>
        <translation>Atraso predefinido</translation>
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
        <translation>Gravar</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Record is empty</source>
        <translation>A gravação está vazia</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Insert Event</source>
        <translation>Inserir evento</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Insert event after</source>
        <translation>Inserir evento depois</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Insert event before</source>
        <translation>Inserir evento antes</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+566"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="-532"/>
        <location line="+566"/>
        <source>Keyboard Event</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="-556"/>
        <location line="+566"/>
        <source>Mouse Event</source>
        <translation>Rato</translation>
    </message>
    <message>
        <location line="-559"/>
        <location line="+424"/>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <location line="-364"/>
        <source>Operate</source>
        <translation>Ação</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+540"/>
        <source>Please enter a key</source>
        <translation>Prima uma tecla</translation>
    </message>
    <message>
        <location line="-514"/>
        <location line="+604"/>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <location line="-581"/>
        <location line="+588"/>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+575"/>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Please enter delay number</source>
        <translation>Introduza o valor do atraso</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Press Key</source>
        <translation>Premir tecla</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Modify</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <location filename="../src/macro/dmacropage.cpp" line="+32"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total time</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start record</source>
        <translation>Iniciar gravação</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <location line="-696"/>
        <source>The settings file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>O ficheiro de definições estava danificado e foi reposto; a cópia danificada foi guardada como %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some settings could not be read and are back at their defaults (%1); the damaged file was kept as %2</source>
        <translation>Algumas definições não puderam ser lidas e voltaram aos valores predefinidos (%1); o ficheiro danificado foi guardado como %2</translation>
    </message>
    <message>
        <location line="+347"/>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tidelumen will close once the update has ended.</source>
        <translation>O Tidelumen será fechado quando a atualização terminar.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/traymenu.cpp" line="+45"/>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize(&amp;X)</source>
        <translation>Maximizar(&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revert(&amp;R)</source>
        <translation>Restaurar(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>Sair(&amp;Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+177"/>
        <source>Keyboard service failed to start</source>
        <translation>Não foi possível iniciar o serviço do teclado</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/storenotices.cpp" line="+22"/>
        <source>The advanced-key file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>O ficheiro das teclas avançadas estava danificado e foi reposto; a cópia danificada foi guardada como %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The macro file was damaged and has been reset; the damaged copy was kept as %1</source>
        <translation>O ficheiro das macros estava danificado e foi reposto; a cópia danificada foi guardada como %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1
The file %2 is left as it is, and changes to it are refused until it can be read.</source>
        <translation>%1
O ficheiro %2 fica como está, e as alterações a ele são recusadas até que possa ser lido.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+145"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Tidelumen keeps running: the desktop has no tray, so closing the window minimises it. To quit, press Alt+F4 in the window, or turn off &quot;%1&quot; in Settings and close it.</source>
        <translation>O Tidelumen continua em execução: o ambiente de trabalho não tem área de notificação, por isso fechar a janela minimiza-a. Para sair, prima Alt+F4 na janela, ou desative «%1» nas Definições e feche-a.</translation>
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
        <translation>Botões do rato</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-18"/>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+1"/>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+4"/>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="+3"/>
        <source>Sniper Key</source>
        <translation>Botão sniper</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-4"/>
        <source>Scroll Down</source>
        <translation>Deslocar p/ baixo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmousekeypage.cpp" line="-1"/>
        <source>Scroll Up</source>
        <translation>Deslocar p/ cima</translation>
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
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+3"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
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
        <translation>Sem som</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+5"/>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Computer</source>
        <translation>Computador</translation>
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
        <translation>Navegador</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+4"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="-2"/>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã+</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dmultimediapage.cpp" line="+1"/>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã-</translation>
    </message>
</context>
<context>
    <name>DOnboardDownload</name>
    <message>
        <location filename="../src/devicelink/donboarddownload.cpp" line="+38"/>
        <source>Download config successful</source>
        <translation>Configuração transferida para o teclado com êxito</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Download config failed, Please try again</source>
        <translation>Falha ao transferir a configuração. Tente novamente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot read %1: nothing was written to the keyboard</source>
        <translation>Não é possível ler %1: nada foi escrito no teclado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: nothing was written to the keyboard</source>
        <translation>%1: nada foi escrito no teclado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please wait until the download has finished</source>
        <translation>Aguarde até a transferência terminar</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Too many macro keys (at most %1)</source>
        <translation>Demasiadas teclas de macro (máximo %1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A macro has more than %1 events</source>
        <translation>Uma macro tem mais de %1 eventos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Too many advanced keys (at most %1)</source>
        <translation>Demasiadas teclas avançadas (máximo %1)</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <location filename="../src/trigger/dperformancepage.cpp" line="+63"/>
        <source>If Win Lock is on:</source>
        <translation>Com o bloqueio Win ativo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Desativar tecla Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Suspensão da luz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Impedir suspensão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Repor perfil atual</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>No keyboard settings of this desktop could be opened (none of GNOME, KDE Plasma, Cinnamon, Xfce, MATE or LXQt was found)</source>
        <translation>Não foi possível abrir as definições de teclado deste ambiente de trabalho (não foi encontrado GNOME, KDE Plasma, Cinnamon, Xfce, MATE nem LXQt)</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <location filename="../src/device/dprofilemenutoolwidget.cpp" line="+23"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modify Name</source>
        <translation>Mudar nome</translation>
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
        <translation>Pressão leve</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+1"/>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="-4"/>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/keyassign/dresetdefaultpage.cpp" line="+12"/>
        <location line="+19"/>
        <location line="+10"/>
        <source>NULL</source>
        <translation>Nenhuma</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Eliminar</translation>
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
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <location filename="../src/keyassign/dseniorkeysbindingpage.cpp" line="+4"/>
        <location line="+44"/>
        <source>(missing)</source>
        <translation>(em falta)</translation>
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
        <translation>Teclas avançadas</translation>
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
        <translation>Criar</translation>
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
        <translation>A tecla tem duas funções: uma ao manter premida e outra ao premir brevemente.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-4"/>
        <location line="+385"/>
        <source>Hold</source>
        <translation>Manter</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <location line="+385"/>
        <source>Click</source>
        <translation>Toque</translation>
    </message>
    <message>
        <location line="+88"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-384"/>
        <source>Hold Duration</source>
        <translation>Tempo de pressão</translation>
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
        <translation>Prima esta tecla para ligar ou desligar a ativação contínua.</translation>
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
        <translation>Não há teclas avançadas</translation>
    </message>
    <message>
        <location line="+84"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-5"/>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="+1"/>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeyspage.cpp" line="-11"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key press starts</source>
        <translation>Início do premir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully pressed</source>
        <translation>Tecla totalmente premida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key release starts</source>
        <translation>Início da libertação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key fully released</source>
        <translation>Tecla totalmente libertada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the key modes</source>
        <translation>Sobre os modos de tecla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About DKS, MT and TGL</source>
        <translation>Sobre DKS, MT e TGL</translation>
    </message>
    <message>
        <location line="+385"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The number of senior keys has reached the maximum</source>
        <translation>O número de teclas avançadas atingiu o máximo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+35"/>
        <location line="+22"/>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Create senior keys successful</source>
        <translation>Tecla avançada criada com êxito</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys are still bound to this senior key. Delete it anyway?</source>
        <translation>Ainda há teclas associadas a esta tecla avançada. Eliminá-la mesmo assim?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete senior keys successful</source>
        <translation>Tecla avançada eliminada com êxito</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.ui" line="+14"/>
        <source>Explain</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Single Key / Key Combination</source>
        <translation>Tecla única / Combinação de teclas</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+111"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+4"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+47"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Auto start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar a aplicação com o sistema (minimizada)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="+2"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Close startup to tray</source>
        <translation>Ao fechar, minimizar para a área de notificação</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="+1"/>
        <source>Firmware upgrade check</source>
        <translation>Procurar atualização de firmware</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Application software</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Check Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/dsettingsdia.cpp" line="-129"/>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set config success</source>
        <translation>Configuração aplicada com êxito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed</source>
        <translation>Falha ao aplicar a configuração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set config failed: %1</source>
        <translation>Falha na configuração: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>the login entry %1 could not be written (%2)</source>
        <translation>não foi possível escrever a entrada de arranque %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not read back</source>
        <translation>não é possível relê-la</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No upgradeable devices found</source>
        <translation>Não foram encontrados dispositivos para atualizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it comes with no warranty.</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later); é fornecido sem qualquer garantia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Project page: %1</source>
        <translation>Página do projeto: %1</translation>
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
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="-21"/>
        <source>All light</source>
        <translation>Todas as luzes</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Overall light</source>
        <translation>Luz global</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Interaction light</source>
        <translation>Luz interativa</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness +</source>
        <translation>Brilho +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Brightness -</source>
        <translation>Brilho -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed +</source>
        <translation>Velocidade +</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Speed -</source>
        <translation>Velocidade -</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Into full color</source>
        <translation>Modo multicor</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Top color changed</source>
        <translation>Mudar cor superior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Bottom color changed</source>
        <translation>Mudar cor inferior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Close side light</source>
        <translation>Desligar luz lateral</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/keyassign/dsidelightcustomeventpage.cpp" line="+1"/>
        <source>Stop side light</source>
        <translation>Pausar luz lateral</translation>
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
        <translation>Pontos de ativação das ações DKS</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dstrokeconfigview.cpp" line="+3"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <location filename="../src/trigger/dtriggersettingpage.cpp" line="+129"/>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilidade ao premir e soltar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key calibration mode</source>
        <translation>Modo de calibração</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Start calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All keys calibration</source>
        <translation>Calibrar todas as teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajuste o curso de ativação e o curso de reposição conforme a sua intenção de premir ou soltar a tecla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pode definir separadamente os cursos do Rapid Trigger ao premir (ativação) e ao soltar (reposição).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press</source>
        <translation>Premir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger</source>
        <translation>Ativação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset</source>
        <translation>Reposição</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>The keyboard has not reported its key travel yet, please wait a moment</source>
        <translation>O teclado ainda não comunicou o curso das teclas; aguarde um momento</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <location filename="../src/firmware/dupdatefirmwaredia.cpp" line="+70"/>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Não desligue o dispositivo durante a atualização do firmware!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Update successful</source>
        <translation>Atualização concluída com êxito</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update failed</source>
        <translation>A atualização falhou</translation>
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
        <translation>Teclado virtual</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeBackend</name>
    <message>
        <location filename="../src/firmware/firmwareupgradebackend.cpp" line="+330"/>
        <source>The record of an unfinished firmware update, %1, was damaged (%2) and has been set aside as %3.</source>
        <translation>O registo de uma atualização de firmware inacabada, %1, estava danificado (%2) e foi posto de parte como %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(it could not be moved)</source>
        <translation>(não foi possível movê-lo)</translation>
    </message>
</context>
<context>
    <name>MacroEvents</name>
    <message>
        <location filename="../src/macro/macroevents.cpp" line="+266"/>
        <location line="+55"/>
        <location line="+133"/>
        <source>Please select a specific location first</source>
        <translation>Selecione primeiro uma posição</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+58"/>
        <location line="+17"/>
        <source>Please enter a key</source>
        <translation>Prima uma tecla</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The record of events has reached the limit</source>
        <translation>O número de eventos gravados atingiu o limite</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Insert failed</source>
        <translation>Falha ao inserir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert successful</source>
        <translation>Inserido com êxito</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Modify failed</source>
        <translation>Falha ao alterar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modify successful</source>
        <translation>Alterado com êxito</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>Falha ao eliminar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please select a macro first</source>
        <translation>Selecione primeiro uma macro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro failed</source>
        <translation>Falha ao limpar a gravação da macro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear record macro successful</source>
        <translation>Gravação da macro limpa com êxito</translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <location filename="../src/macro/macrolist.cpp" line="+119"/>
        <source>Macro name can&apos;t be empty</source>
        <translation>O nome da macro não pode estar vazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify macro name successful</source>
        <translation>Nome da macro alterado com êxito</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+8"/>
        <source>Add macro failed</source>
        <translation>Falha ao adicionar a macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add macro successful</source>
        <translation>Macro adicionada com êxito</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys of the current profile still play the macro &quot;%1&quot;. Delete it anyway? Those keys keep playing the macro as it is now.</source>
        <translation>Há teclas do perfil atual que ainda reproduzem a macro &quot;%1&quot;. Eliminá-la mesmo assim? Essas teclas continuarão a reproduzir a macro tal como está agora.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Delete macro failed</source>
        <translation>Falha ao eliminar a macro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete macro successful</source>
        <translation>Macro eliminada com êxito</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+14"/>
        <source>Export macro failed</source>
        <translation>Falha ao exportar a macro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Export macro failed: %1</source>
        <translation>Falha ao exportar a macro: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export macro successful</source>
        <translation>Macro exportada com êxito</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open macro file</source>
        <translation>Abrir ficheiro de macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro files(*.xml)</source>
        <translation>Ficheiros de macro(*.xml)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Import macro failed: %1</source>
        <translation>Falha ao importar a macro: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+10"/>
        <source>Import macro failed</source>
        <translation>Falha ao importar a macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import macro successful</source>
        <translation>Macro importada com êxito</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>The macro list changed before the answer: nothing was deleted</source>
        <translation>A lista de macros mudou antes da resposta: nada foi eliminado</translation>
    </message>
</context>
<context>
    <name>MacroRecorder</name>
    <message>
        <location filename="../src/macro/macrorecorder.cpp" line="+100"/>
        <source>Stop record</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Start record macro</source>
        <translation>Iniciar gravação da macro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop record macro</source>
        <translation>Parar gravação da macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving the recorded events failed</source>
        <translation>Falha ao guardar os eventos gravados</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+11"/>
        <location line="+31"/>
        <location line="+48"/>
        <source>The record of events has reached the limit</source>
        <translation>O número de eventos gravados atingiu o limite</translation>
    </message>
</context>
<context>
    <name>ModelCatalogue</name>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="+238"/>
        <source>%1 is not a text file</source>
        <translation>%1 não é um ficheiro de texto</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 lists no keys</source>
        <translation>%1 não lista nenhuma tecla</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The keyboards described in %1 cannot be used: %2</source>
        <translation>Os teclados descritos em %1 não podem ser usados: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The keyboard %1 described in %2 cannot be used: %3</source>
        <translation>O teclado %1 descrito em %2 não pode ser usado: %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>não é JSON (%1 no byte %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it holds no &quot;models&quot; list</source>
        <translation>não contém uma lista &quot;models&quot;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no. %1</source>
        <translation>n.º %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is listed twice</source>
        <translation>está listado duas vezes</translation>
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
        <translation>Sair do programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conflict, software out of operation!</source>
        <translation>Conflito: o programa deixou de funcionar!</translation>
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
        <translation>Sem som</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mouse Left</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Center</source>
        <translation>Botão central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Right</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Up</source>
        <translation>Deslocar p/ cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>Deslocar p/ baixo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sniper Key</source>
        <translation>Botão sniper</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch windows</source>
        <translation>Alternar janelas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Overall light</source>
        <translation>Luz global</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Interaction light</source>
        <translation>Luz interativa</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>All light</source>
        <translation>Todas as luzes</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Brightness +</source>
        <translation>Brilho +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>Brilho -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed +</source>
        <translation>Velocidade +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed -</source>
        <translation>Velocidade -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction +1</source>
        <translation>Direção +1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction -1</source>
        <translation>Direção -1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction Loop</source>
        <translation>Direção em ciclo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into full color</source>
        <translation>Modo multicor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top color changed</source>
        <translation>Mudar cor superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom color changed</source>
        <translation>Mudar cor inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom 2</source>
        <translation>Personalizado 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock/Unlock Win</source>
        <translation>Bloquear/desbloquear Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock win</source>
        <translation>Bloquear Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock win</source>
        <translation>Desbloquear Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default layer</source>
        <translation>Camada predefinida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FN1 layer</source>
        <translation>Camada FN1</translation>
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
        <translation>Mudar para 2.4G</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB switching</source>
        <translation>Mudar para USB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power query</source>
        <translation>Nível da bateria</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close all</source>
        <translation>Desligar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close back light</source>
        <translation>Desligar retroiluminação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop back light</source>
        <translation>Pausar retroiluminação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Light recording</source>
        <translation>Gravação de luz</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Close side light</source>
        <translation>Desligar luz lateral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop side light</source>
        <translation>Pausar luz lateral</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="-1078"/>
        <location line="+891"/>
        <location filename="../src/mainwindow/dmainwidget.cpp" line="-142"/>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <location line="-890"/>
        <location line="+891"/>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <location line="-889"/>
        <location line="+891"/>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Calibração das teclas em curso; aguarde um momento</translation>
    </message>
    <message>
        <location filename="../src/device/tabtips.cpp" line="+31"/>
        <source>Key Custom</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Setting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Setting</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <location filename="../src/device/ddevicepage.cpp" line="+119"/>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile menu</source>
        <translation>Menu de perfis</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Supported keyboards: %1.</source>
        <translation>Teclados suportados: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A supported keyboard is found by itself as soon as it is plugged in.</source>
        <translation>Um teclado suportado é detetado sozinho assim que é ligado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboards plugged in now are not seen: the system&apos;s device manager (udev) is not running. Plug the keyboard in, then start Tidelumen again.</source>
        <translation>Os teclados ligados agora não são detetados: o gestor de dispositivos do sistema (udev) não está em execução. Ligue o teclado e volte a iniciar o Tidelumen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>All keys calibration in progress ...</source>
        <translation>Calibração de todas as teclas em curso...</translation>
    </message>
    <message>
        <location line="-591"/>
        <source>The device is offline</source>
        <translation>O dispositivo está desligado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device has been turned on</source>
        <translation>O dispositivo foi ligado</translation>
    </message>
    <message>
        <location filename="../src/device/linkreadiness.cpp" line="+98"/>
        <source>%1 cannot be opened: this account may not use the keyboard.</source>
        <translation>Não é possível abrir %1: esta conta não tem permissão para usar o teclado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule that allows it is installed: unplug the keyboard and plug it in again.</source>
        <translation>A regra que o permite está instalada: desligue o teclado e volte a ligá-lo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install the rule that allows it: copy 60-tidelumen.rules (in packaging/ of the source) to /etc/udev/rules.d/, run &quot;sudo udevadm control --reload&quot;, then unplug the keyboard and plug it in again. Installing the package does all of this.</source>
        <translation>Instale a regra que o permite: copie 60-tidelumen.rules (em packaging/ do código-fonte) para /etc/udev/rules.d/, execute «sudo udevadm control --reload» e depois desligue o teclado e volte a ligá-lo. O pacote faz tudo isto ao ser instalado.</translation>
    </message>
    <message>
        <location filename="../src/device/keyboardprofiles.cpp" line="+123"/>
        <source>Device not responding, please reconnect</source>
        <translation>O dispositivo não responde; volte a ligá-lo</translation>
    </message>
    <message>
        <location filename="../src/keyboardview/keyselectframe.cpp" line="+225"/>
        <source>Cannot remapped</source>
        <translation>Não é possível reatribuir</translation>
    </message>
    <message>
        <location filename="../src/advancedkeys/dseniorkeysrecordexplaindia.cpp" line="+31"/>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation>Com &quot;Tecla única&quot; selecionada, basta clicar numa tecla para concluir a configuração;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Com &quot;Combinação de teclas&quot; selecionada, é necessário escolher pelo menos uma tecla modificadora e outra tecla para concluir a combinação, por exemplo L_Shift+A ou L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>A tecla pode ter quatro funções: é possível associar 1 a 4 funções a quatro profundidades de pressão diferentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>A tecla tem duas funções: uma ao manter premida e outra ao premir brevemente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Prima esta tecla para ligar ou desligar a ativação contínua.</translation>
    </message>
    <message>
        <location filename="../src/lighting/dlightsconfigpage.cpp" line="-453"/>
        <source>The device has no atmosphere lamp</source>
        <translation>O dispositivo não tem luz ambiente</translation>
    </message>
    <message>
        <location filename="../src/sdk/cquelmohid.h" line="+91"/>
        <source>Cannot open the device (check permissions)</source>
        <translation>Não é possível abrir o dispositivo (verifique as permissões)</translation>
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
        <translation>1. Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.Explain</source>
        <translation>2. Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.Explain</source>
        <translation>3. Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.Explain</source>
        <translation>4. Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.Explain</source>
        <translation>5. Explicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Explain</source>
        <translation>Explicação</translation>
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
        <translation>Com o bloqueio Win ativo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Windows key</source>
        <translation>Desativar tecla Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light into sleep:</source>
        <translation>Suspensão da luz:</translation>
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
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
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
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohibit Sleep</source>
        <translation>Impedir suspensão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset current profile</source>
        <translation>Repor perfil atual</translation>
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
        <translation>Ajuste o curso de ativação e o curso de reposição conforme a sua intenção de premir ou soltar a tecla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary sensitivity</source>
        <translation>Sensibilidade separada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pode definir separadamente os cursos do Rapid Trigger ao premir (ativação) e ao soltar (reposição).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press/Release</source>
        <translation>Premir/Soltar</translation>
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
        <translation>Premir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key anti shake</source>
        <translation>Anti-ressalto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate return</source>
        <translation>Taxa de polling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into calibration mode</source>
        <translation>Modo de calibração</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Start calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>All keys calibration</source>
        <translation>Calibrar todas as teclas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity tracking</source>
        <translation>Deteção da intensidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset sensitivity</source>
        <translation>Repor sensibilidade</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <location filename="../src/firmware/updatefirmwareinfoitem.cpp" line="+63"/>
        <source>Product name:</source>
        <translation>Produto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version:</source>
        <translation>Nova versão:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete</source>
        <translation>Concluído</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="-1"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/macro/macromenutoolwidget.cpp" line="+2"/>
        <source>Modify Name</source>
        <translation>Mudar nome</translation>
    </message>
</context>
<context>
    <name>outsidefile</name>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+87"/>
        <source>the file</source>
        <translation>o ficheiro</translation>
    </message>
    <message>
        <location filename="../src/sdk/hid/modelcatalogue.cpp" line="-111"/>
        <location filename="../src/sdk/store/outsidefile.cpp" line="+67"/>
        <location line="+50"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/sdk/store/outsidefile.cpp" line="-45"/>
        <location line="+48"/>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>%1: the path is longer than the %2 bytes the system takes</source>
        <translation>%1: o caminho excede os %2 bytes que o sistema aceita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: the name is longer than the %2 bytes the system takes</source>
        <translation>%1: o nome excede os %2 bytes que o sistema aceita</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 is larger than %2 KB</source>
        <translation>%1 tem mais de %2 KB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 changed while it was read</source>
        <translation>%1 mudou enquanto era lido</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+99"/>
        <source>%1 nests deeper than %2 levels</source>
        <translation>%1 tem mais de %2 níveis de aninhamento</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>%1 holds more than %2 elements</source>
        <translation>%1 contém mais de %2 elementos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has an element with more than %2 attributes</source>
        <translation>%1 tem um elemento com mais de %2 atributos</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is not well-formed XML (%2 at byte %3)</source>
        <translation>%1 não é XML bem formado (%2 no byte %3)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 holds more than %2 elements in one list or object</source>
        <translation>%1 contém mais de %2 elementos numa lista ou objeto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 has a member name with an escape</source>
        <translation>%1 tem um nome de membro com um escape</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names &quot;%2&quot; twice in one object</source>
        <translation>%1 nomeia «%2» duas vezes num objeto</translation>
    </message>
</context>
<context>
    <name>picturecache</name>
    <message>
        <location filename="../src/keyboardview/picturecache.cpp" line="+75"/>
        <source>%1 is not a PNG, JPEG, BMP or GIF picture</source>
        <translation>%1 não é uma imagem PNG, JPEG, BMP ou GIF</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is %2 x %3 pixels, more than a keyboard picture has</source>
        <translation>%1 tem %2 x %3 píxeis, mais do que uma imagem de teclado tem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be decoded: %2</source>
        <translation>não é possível descodificar %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The picture %1 of the keyboard %2 cannot be used: %3. The keyboard is drawn from its layout instead.</source>
        <translation>A imagem %1 do teclado %2 não pode ser usada: %3. O teclado é desenhado a partir da sua disposição.</translation>
    </message>
</context>
</TS>
