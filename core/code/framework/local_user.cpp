// The local user and the screen frame's settings.
#include "framework/local_user.h"

LOCAL_USER& local_user() {
    static LOCAL_USER user;
    return user;
}

APPLICATION_SETTINGS& application_settings() {
    static APPLICATION_SETTINGS settings;
    return settings;
}
