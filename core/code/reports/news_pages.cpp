// The league and team text logs as pages.
#include "reports/report_makers.h"

uint8_t report_page_too_long = 0;

ZIRK_STRING convert_txt_news_file_to_html(int32_t type, int32_t id, int16_t page, int16_t year, int16_t mode) {
    (void)type;
    (void)id;
    (void)page;
    (void)year;
    (void)mode;
    return ZIRK_STRING();
}
