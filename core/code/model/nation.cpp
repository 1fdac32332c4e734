// NATION: construction and destruction of the nation record.
#include "model/nation.h"

#include "image.h"

namespace {

void delete_city(void* element) { delete static_cast<CITY*>(element); }

}  // namespace

NATION::NATION() { cities.set_element_destructor(delete_city); }

NATION::~NATION() {
    cities.clear();
    delete flag_image;
    flag_image = nullptr;
}
