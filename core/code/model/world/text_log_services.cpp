// The installed text log services, and the empty services that answer while none are installed.
#include "model/world/text_log_services.h"

namespace {

class NO_TEXT_LOGS final : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    void add_line(const char*, int32_t, int32_t) const override {}
};

const NO_TEXT_LOGS no_text_logs;
const TEXT_LOG_SERVICES* installed_text_logs = &no_text_logs;

}  // namespace

const TEXT_LOG_SERVICES& text_logs() { return *installed_text_logs; }

void install_text_log_services(const TEXT_LOG_SERVICES* installed) {
    installed_text_logs = installed != nullptr ? installed : &no_text_logs;
}
