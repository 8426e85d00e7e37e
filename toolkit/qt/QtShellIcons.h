#pragma once
// The desktop's system icon lists: a small (16 x 16) and a large (32 x 32)
// TImageList that hold the same icons at the same indexes, each with a
// detailed copy at twice its pixels for HiDPI screens.
//
// Indexes 0 .. 23 are the platform style's standard icons, always in this order:
//    0 file                       12 desktop
//    1 link to a file             13 trash
//    2 home folder                14 information
//    3 folder (closed)            15 warning
//    4 folder (open)              16 error
//    5 link to a folder           17 question
//    6 floppy drive               18 help
//    7 optical (CD) drive         19 OK
//    8 hard drive                 20 cancel
//    9 network drive              21 save
//   10 DVD drive                  22 open
//   11 computer                   23 reload
// (Qt's QStyle::SP_FileIcon, SP_FileLinkIcon, SP_DirHomeIcon, SP_DirClosedIcon,
// SP_DirOpenIcon, SP_DirLinkIcon, SP_DriveFDIcon, SP_DriveCDIcon,
// SP_DriveHDIcon, SP_DriveNetIcon, SP_DriveDVDIcon, SP_ComputerIcon,
// SP_DesktopIcon, SP_TrashIcon, SP_MessageBoxInformation, SP_MessageBoxWarning,
// SP_MessageBoxCritical, SP_MessageBoxQuestion, SP_DialogHelpButton,
// SP_DialogOkButton, SP_DialogCancelButton, SP_DialogSaveButton,
// SP_DialogOpenButton, SP_BrowserReload.)
//
// From index 24 on come the icons that path lookups meet, in the order they are
// first met. A lookup gives the index of an icon already held when it is the
// same icon (the same theme icon name, or the same pixels), so lookups repeated
// on every paint do not grow the lists.
//
// Needs the GUI thread of a QApplication for the style's icons. With only a
// QGuiApplication the standard icons come from the icon theme by name and
// existing paths get Qt's plain file icon provider; with no GUI application at
// all both lists hold the 24 entries fully transparent and every lookup gives
// 0. The lists are made at first use and made again if a richer application
// has appeared since.

#include <cstdint>
#include <string>

#include "toolkit/graphics/ImageList.h"

constexpr int32_t ShellStandardIconCount = 24;

// The small (16 px) or the large (32 px) list.
const TImageList& ShellIconList(bool Large);

// The index of the icon the desktop shows for Path (UTF-8): for a file or
// folder that exists, its own icon (Qt's file icon provider); for any other
// name, the icon of its type found from the name alone by its extension (a
// bare extension such as ".txt" stands for any file of that type), from the
// icon theme, else the standard file icon (0). The same index in both lists;
// Large only chooses which list must hold it, and both always do.
int32_t ShellIconIndex(const std::string& Path, bool Large);

// What an index holds: "theme:NAME" for an icon of the icon theme,
// "pixels:HASH" for another; empty for an index the lists do not hold.
std::string ShellIconKey(int32_t Index);

// Platforms that name no icon theme (offscreen and minimal, used by tests and
// tools) leave file types without icons. This points Qt at the icon folders of
// the desktop's data directories and picks the first installed of Adwaita,
// breeze, Tango and hicolor. Does nothing when Qt already has an icon theme.
void UseDesktopIconTheme();
