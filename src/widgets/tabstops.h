#pragma once

class QButtonGroup;

// Keeps every button of `group` a Tab stop. Qt takes the Tab stop from the unchecked buttons of a
// group (arrow keys are meant to move between them), which suits radio buttons but hides a row of
// page tabs from keyboard users who move with Tab. Buttons added to the group later are kept too.
void keepEveryButtonATabStop(QButtonGroup *group);
