#pragma once

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "support/Goods.h"
#include "support/HostTest.h"

namespace grellan {

// In seconds
inline constexpr double Hour = 3600;

// The rules without a town or an interface, on small tables of the test's own.
//
//     SetTable("Products", "[{ProductId: Jam, CoinValue: 9}]");
//     StartRules("/Market: {MarketManager: {}}");
//
// Until they are set, the tables hold only this: the resources Coin, Gem, Xp, Milk (raw) and Jam (a product), a storage
// for 50, levels 1 to 3 of 100 experience each, and a starting stock of 10 coins.
class RulesTest : public HostTest, protected Goods {
protected:
    enum class Tables { Small, Shipped };

    explicit RulesTest(Tables tables = Tables::Small);

    // Both take YAML, which spares the quotes, and count from the next start.
    void SetTable(std::string_view sheet, const std::string& rows);
    void SetNewPlayer(const std::string& save);

    // Starts the clock, tables, save, resources, level and unlocks, then whatever `more` adds under the controller.
    void StartRules(const std::string& more = {});
    // Quits, which saves, and starts the same rules again so many seconds later.
    void RestartRules(double secondsLater = 0);
    // Gives the reason when start-up fails, and nothing when it completes.
    std::optional<std::string> TryStartRules(const std::string& more = {});

private:
    std::string _more;
};

} // namespace grellan
