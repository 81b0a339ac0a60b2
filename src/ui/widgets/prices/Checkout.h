#pragma once

#include <string>

namespace grellan {

class Component;
struct Price;

// How a button takes a price. One that has to refuse shakes, and changes nothing.
namespace Checkout {

bool CanPay(const Price& price, const Component& pressed);
// At once, without flying icons.
bool Pay(const Price& price, const Component& pressed, const std::string& objDefId, int objInsId,
         const std::string& actionType);

} // namespace Checkout

} // namespace grellan
