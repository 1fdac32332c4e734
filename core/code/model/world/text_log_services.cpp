// The installed text log services, and the empty services that answer while none are installed.
#include "model/world/text_log_services.h"

namespace {

// Overrides just the two pure virtual calls; archiving, deleting and flushing keep the empty
// bodies of the base class, so they do nothing here.
class NO_TEXT_LOGS final : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    void add_line(const char*, int32_t, int32_t) const override {}
};

const NO_TEXT_LOGS no_text_logs;
// Never null, which is why text_logs() can dereference it unchecked; installing null puts
// no_text_logs back.
const TEXT_LOG_SERVICES* installed_text_logs = &no_text_logs;

}  // namespace

const TEXT_LOG_SERVICES& text_logs() { return *installed_text_logs; }

void install_text_log_services(const TEXT_LOG_SERVICES* installed) {
    installed_text_logs = installed != nullptr ? installed : &no_text_logs;
}

void archive_text_log(int32_t kind, int32_t entity_id, int32_t year, uint8_t retention) {
    const TEXT_LOG_SERVICES& logs = text_logs();
    // Archiving has to come before the switch, because LOG_RETENTION_NONE deletes the very archive
    // made here. With year 2030, two-year retention deletes 2028 and leaves 2029 and 2030.
    logs.archive(kind, entity_id, year);
    switch (retention) {
        case LOG_RETENTION_NONE:
            logs.delete_archive(kind, entity_id, year);
            break;
        case LOG_RETENTION_TWO_YEARS:
            logs.delete_archive(kind, entity_id, year - 2);
            break;
        case LOG_RETENTION_TEN_YEARS:
            logs.delete_archive(kind, entity_id, year - 10);
            break;
        default:
            break;
    }
}
