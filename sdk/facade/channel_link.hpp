#pragma once

#include "sdk/channel/base_sdk.hpp"

namespace Orvel {

/// What the facade's topics share: the channel, and the rule for handing an operation to it.
class ChannelLink {
protected:
    /// Without a channel nothing is called, no callback runs, and the answer is the empty value.
    template <class Result, class Topic, class... Params>
    Result forward(Result (Topic::*operation)(Params...), const std::type_identity_t<Params>&... args) const {
        return _sdk ? ((*_sdk).*operation)(args...) : Result();
    }

    std::unique_ptr<BaseSdk> _sdk;
};

}  // namespace Orvel
