#pragma once

// The profile, macro and advanced-key store of the keyboard SDK stand-in.
//
// Conventions of every call:
// - `path` is a store file path in the local 8-bit encoding; `index` a profile index as decimal
//   text; names and free texts are UTF-8; numbers travel as decimal text.
// - Containers are created empty by the caller; the store only appends to them.
// - Records the store fills are left untouched when there is nothing to fill them with, so the
//   caller's "-1" (or other) pre-fill survives a miss.
// - A text XML cannot hold (invalid UTF-8, control characters other than TAB/LF/CR) or too long
//   for the record field it is read back into is refused: the call returns false and changes
//   nothing.
// - Results: true/false for success, -1 for failure where the result is a number. Calls run on the
//   GUI thread. A caller that drops a result says why it cannot matter.

#include "colorinfodata.h"
#include "customlightitem.h"
#include "customlightnode.h"
#include "keyoperateinfo.h"
#include "macroeventrecord.h"
#include "macronode.h"
#include "profilenodeinfo.h"
#include "seniorkeyinfostu.h"

#include <QList>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

using ProfileNodeList = std::vector<std::pair<std::string, std::string>>;

// 0 on success.
[[nodiscard]] int CQuelmoXML_Init();

// Store files and the stored current profile index.
[[nodiscard]] bool CQuelmoXML_CreateXMLFile(const char *path);
[[nodiscard]] int CQuelmoXML_GetCreateXMLFileProfileIndex(const char *path); // -1 when none
[[nodiscard]] bool CQuelmoXML_ModifyXMLFileProfileIndex(const char *path, int index);

// Profile nodes.
[[nodiscard]] bool CQuelmoXML_SelectProFileAllNodes(const char *path, ProfileNodeList *nodes);
[[nodiscard]] bool CQuelmoXML_IsExistenceSelectProfileNode(const char *path, const char *index);
[[nodiscard]] bool CQuelmoXML_CreateProFileXmlParentNode(const char *path, const char *index,
                                                         const char *name, int reserved);
[[nodiscard]] bool CQuelmoXML_DeleteProFileSelectedNode(const char *path, const char *index);
[[nodiscard]] bool CQuelmoXML_SelectProfileNodeInfo(const char *path, const char *index,
                                                    ProfileNodeInfo *info);
[[nodiscard]] bool CQuelmoXML_ModifyProfileNodeInfo(const char *path, const char *index, const char *name);
[[nodiscard]] bool CQuelmoXML_ProFileExport(const char *path, const char *targetPath, const char *index,
                                            int reserved);
[[nodiscard]] bool CQuelmoXML_ProFileImport(const char *path, const char *sourcePath,
                                            const char *sourceIndex);

// Key-function items.
[[nodiscard]] bool CQuelmoXML_SelectProFileKeyOperateInfo(const char *path, const char *index,
                                                          const char *keyCode, KeyOperateInfo *info);
[[nodiscard]] bool CQuelmoXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *index,
                                                             const char *keyCode, const char *keyName,
                                                             const char *type, const char *repeat,
                                                             const char *playMode, const char *value);
[[nodiscard]] bool CQuelmoXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *index,
                                                                const char *keyCode, const char *keyName);
[[nodiscard]] bool CQuelmoXML_ProFileKeyInfoSelectAll(const char *path, const char *index,
                                                      QStringList *keyCodes);
[[nodiscard]] int CQuelmoXML_GetProFileValueNum(const char *path, const char *index, const char *type,
                                                const char *value);

// The profile's copies of bound macros.
[[nodiscard]] bool CQuelmoXML_AddProFileBindMacroItem(const char *path, const char *index,
                                                      QList<MacroEventRecord> events, const char *macroIndex,
                                                      const char *name);
[[nodiscard]] bool CQuelmoXML_DeleteProFileBindMacroNode(const char *path, const char *index,
                                                         const char *macroIndex, const char *name);
[[nodiscard]] bool CQuelmoXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *index,
                                                               const char *macroIndex, const char *name,
                                                               QList<MacroEventRecord> *events);

// The macro store.
[[nodiscard]] bool CQuelmoXML_SelectMacroAllNodes(const char *path, std::vector<MacroNode> *nodes);
[[nodiscard]] bool CQuelmoXML_SelectAllKeyOrMouseEvent(const char *path, const char *macroIndex,
                                                       QList<MacroEventRecord> *events);
[[nodiscard]] bool CQuelmoXML_CreateMacroXmlParentNode(const char *path, const char *macroIndex,
                                                       const char *name);
[[nodiscard]] bool CQuelmoXML_DeleteMacroNode(const char *path, const char *macroIndex);
[[nodiscard]] bool CQuelmoXML_ModifyMacroNodeName(const char *path, const char *macroIndex, const char *name);
[[nodiscard]] bool CQuelmoXML_AddKeyOrMouseEventItem(const char *path, QList<MacroEventRecord> events,
                                                     const char *macroIndex);
// Replaces all events of a macro in one write; its name and place in the store stay.
[[nodiscard]] bool CQuelmoXML_ReplaceMacroEvents(const char *path, const char *macroIndex,
                                                 const QList<MacroEventRecord> &events);
[[nodiscard]] bool CQuelmoXML_DeleteEventItem(const char *path, const char *macroIndex, const char *mark);
// side: 0 the "down" event of the mark, 1 the other one.
[[nodiscard]] bool CQuelmoXML_UpdateEventItem(const char *path, const char *macroIndex, const char *mark,
                                              int side, MacroEventRecord record);
// Where CQuelmoXML_MacroEventItemUpOrDownOperate moves an event: one place earlier or later.
enum MacroEventMove : int
{
    MoveLater = 0,
    MoveEarlier = 1,
};
// direction: a MacroEventMove.
[[nodiscard]] bool CQuelmoXML_MacroEventItemUpOrDownOperate(const char *path, const char *macroIndex,
                                                            const char *mark, int direction, int side);

// Light items (target 0 keys, 1 side light, 2 third target) and light state.
[[nodiscard]] bool CQuelmoXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *index, int hidType,
                                                            int ledType);
[[nodiscard]] bool CQuelmoXML_AddProFileLightInfoItem(const char *path, const char *index,
                                                      colorInfoData data);
[[nodiscard]] bool CQuelmoXML_ModifyProFileLightInfoItem(const char *path, const char *index, int hidType,
                                                         int ledType, colorInfoData data);
// Fills 14 ints (the colorInfoData order) when the item exists.
[[nodiscard]] bool CQuelmoXML_SelectProfileColorDataInfo(const char *path, const char *index, int hidType,
                                                         int ledType, int *values);
[[nodiscard]] bool CQuelmoXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *index,
                                                                int hidType, int ledType);
// The light type in use for the target: the stored one, else the type of the target's first light
// item, else -1.
[[nodiscard]] int CQuelmoXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *index,
                                                                   int hidType);
[[nodiscard]] int CQuelmoXML_SelectProFileLightTypeRuningStatus(const char *path,
                                                                const char *index); // 0 when unset
[[nodiscard]] int CQuelmoXML_SelectProFileLightSynchronizeStatus(const char *path,
                                                                 const char *index); // 0 when unset
[[nodiscard]] bool CQuelmoXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *index,
                                                                  int status);

// Custom colour schemes of a profile.
[[nodiscard]] bool CQuelmoXML_AddProFileCustomLightNode(const char *path, const char *index,
                                                        const char *scheme, const char *name,
                                                        const char *usingStatus, int usingFlagIndex);
[[nodiscard]] bool CQuelmoXML_AddProFileCustomLightDataInfo(const char *path, const char *index,
                                                            const char *scheme, CustomLightItem item);
[[nodiscard]] bool CQuelmoXML_ClearProFileCustomLightNode(const char *path, const char *index,
                                                          const char *scheme);
// Replaces all LEDs of a scheme in one write; nothing changes when any item is refused.
[[nodiscard]] bool CQuelmoXML_ReplaceProFileCustomLightDataInfo(const char *path, const char *index,
                                                                const char *scheme,
                                                                const QList<CustomLightItem> &items);
[[nodiscard]] bool CQuelmoXML_ProFileCustomLightInfoSelectAll(const char *path, const char *index,
                                                              const char *scheme,
                                                              QList<CustomLightItem> *items);
[[nodiscard]] bool CQuelmoXML_SelectProFileCustomLightAllNodes(const char *path, const char *index,
                                                               QList<CustomLightNode> *nodes);
[[nodiscard]] bool CQuelmoXML_ModifyProFileCustomLightNodeName(const char *path, const char *index,
                                                               const char *scheme, const char *name);
[[nodiscard]] bool CQuelmoXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *index,
                                                                      const char *scheme,
                                                                      const char *usingStatus,
                                                                      int usingFlagIndex);
// Reads one scheme of a default custom-light resource file (<customLight><customLed><item>).
[[nodiscard]] bool CQuelmoXML_XmlCustomLightInfoSelectAll(const char *file, const char *scheme,
                                                          QList<CustomLightItem> *items);

// Win-lock switches, in the order Alt+Tab, Alt+F4, Shift+Tab, Windows key ("0"/"1").
[[nodiscard]] bool CQuelmoXML_AddProFileFunctionInfo(const char *path, const char *index, const char *altTab,
                                                     const char *altF4, const char *shiftTab,
                                                     const char *windowsKey);
[[nodiscard]] bool CQuelmoXML_GetProFileFunctionInfo(const char *path, const char *index,
                                                     char switches[4][8]);
// Light sleep time in seconds, keyboard sleep time in minutes.
[[nodiscard]] bool CQuelmoXML_SetProFileIntoSleepTimeInfo(const char *path, const char *index,
                                                          int lightSeconds, int keyboardMinutes);
[[nodiscard]] bool CQuelmoXML_GetProFileIntoSleepTimeInfo(const char *path, const char *index,
                                                          int *lightSeconds, int *keyboardMinutes);

// The advanced-key store.
[[nodiscard]] bool CQuelmoXML_SeniorKey_CreateXMLFile(const char *path);
[[nodiscard]] bool CQuelmoXML_SeniorKey_CreateProFileXmlParentNode(const char *path);
[[nodiscard]] bool CQuelmoXML_SeniorKey_SelectAllInfoItem(const char *path, QList<SeniorKeyInfoStu> *records);
[[nodiscard]] bool CQuelmoXML_SeniorKey_AddInfoItem(const char *path, int type, SeniorKeyInfoStu record);
[[nodiscard]] bool CQuelmoXML_SeniorKey_ModifyInfoItem(const char *path, int type, SeniorKeyInfoStu record);
[[nodiscard]] bool CQuelmoXML_SeniorKey_DeleteInfoItem(const char *path, int type, int index);
