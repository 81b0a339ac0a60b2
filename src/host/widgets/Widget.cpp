/*
 * Keeps the object's RectTransform from assembly onwards, so Frame() needs no lookup.
 */
#include "host/widgets/Widget.h"

namespace grellan {

void Widget::OnAssembled()
{
    _frame = &RectTransform::Of(Object());
}

} // namespace grellan
