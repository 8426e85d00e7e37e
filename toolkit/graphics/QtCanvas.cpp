// placeholder
#include <QPainter>
