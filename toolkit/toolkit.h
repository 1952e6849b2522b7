#pragma once
// Everything a game window is written against.

#include "common/value.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/file_dialog.h"
#include "toolkit/game.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/list_box.h"
#include "toolkit/media_object.h"
#include "toolkit/menu.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"
