#include "host/net/AnswerBudget.h"

#include "host/net/Address.h"

#include <atomic>

namespace grellan {

namespace {

// The values are taken together in steps, so that answers on many threads seldom meet on the count.
constexpr std::size_t ValuesPerStep = 1024;

// What the parsed answers under way hold together, on all threads
std::atomic<std::size_t> valuesHeld;

bool TakeForValues(std::size_t values)
{
    std::size_t held = valuesHeld;
    do {
        if (held + values > AnswerBudget::MostValuesTogether)
            return false;
    } while (!valuesHeld.compare_exchange_weak(held, held + values));
    return true;
}

} // namespace

AnswerBudget::AnswerBudget(std::string_view address) : _address(MaskedAddress(address)) {}

AnswerBudget::~AnswerBudget()
{
    valuesHeld -= _held;
}

void AnswerBudget::Take(std::size_t values)
{
    _values += values;
    if (_values > MostValues)
        throw OverBudget("The answer from {} holds more than {} values", _address, MostValues);
    if (_values <= _held)
        return;
    const std::size_t step = std::min(std::max(_values, _held + ValuesPerStep), MostValues) - _held;
    if (!TakeForValues(step))
        throw OverBudget("The answers under way would hold more than {} values together with the one from {}",
                         MostValuesTogether, _address);
    _held += step;
}

void AnswerBudget::RefuseToken(std::size_t byte)
{
    throw OverBudget("The answer from {} holds a token of more than {} bytes, from byte {}", _address, MostTokenBytes,
                     byte);
}

} // namespace grellan
