/*
 * Places the console's frames and fourteen screens at fixed pixel positions, each through two
 * moves; only the monitor frame moves top first.
 */
#include "arrange_screens.h"

#include "controls.h"

namespace console {
namespace {

// Moves the left edge first, keeping the current top, then sets both; a widget at 5,7 passes
// through 0,7 before reaching 0,0.
void set_left_then_top(QWidget* w, int left, int top)
{
    w->move(left, w->y());
    w->move(left, top);
}

// Moves the top first, keeping the current left, then sets both.
void set_top_then_left(QWidget* w, int left, int top)
{
    w->move(w->x(), top);
    w->move(left, top);
}

}  // namespace

void arrange_screens()
{
    Controls& c = ui();
    set_left_then_top(c.左屏框, 0, 0);
    set_left_then_top(c.右屏框, 1024, 0);
    set_top_then_left(c.监视外形框, 0, 0);
    set_left_then_top(c.界面选择外形框, 0, 600);
    set_left_then_top(c.出题外形框, 800, 600);
    set_left_then_top(c.打分外形框, 800, 0);
    for (QWidget* screen : {c.图片框比赛封面, c.右图片框比赛封面, c.图片框答题界面, c.右图片框答题界面,
                            c.图片框选手一览, c.右图片框选手一览, c.图片框比赛规则, c.右图片框比赛规则,
                            c.图片框排名界面, c.右图片框排名界面, c.图片框自定义界面1,
                            c.右图片框自定义界面1, c.图片框自定义界面2, c.右图片框自定义界面2})
        set_left_then_top(screen, 0, 0);
    // The answer background takes the question background's spot, covering it.
    set_left_then_top(c.图片框问题背景, 203, 96);
    set_left_then_top(c.图片框答案背景, 203, 96);
}

}  // namespace console
