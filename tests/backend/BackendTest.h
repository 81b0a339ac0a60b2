#pragma once

#include "backend/BackendFacade.h"
#include "backend/commands/ErrorResponseDataHandler.h"
#include "host/net/Worker.h"
#include "support/HostTest.h"
#include "support/ScriptedServer.h"

namespace grellan {

// The backend client alone, and a server for it to talk to.
class BackendTest : public HostTest {
protected:
    using Reply = ScriptedServer::Reply;

    BackendTest() { WaitForThread::SetPatience(std::chrono::seconds(20)); }

    // Runs frames until the task is over.
    template <class T>
    T Await(Task<T> task)
    {
        std::optional<T> result;
        for (const auto routine = StartRoutine(this, Store(std::move(task), result)); routine.IsRunning();)
            Frames();
        return result.value();
    }

    void Discover() { ASSERT_TRUE(Await(backend.GetEndpointsAsync(server.Url("/get-endpoints"))).Success); }

    // Runs frames with the client's own work in them.
    void Pump(float seconds)
    {
        for (int i = 0; i < RoundToInt(seconds / FrameTime); ++i) {
            Frames();
            backend.Update();
        }
    }

    ScriptedServer server;
    ErrorResponseDataHandler chain;
    int lostConnections = 0;
    BackendFacade backend{"", {}, chain, {this, [this] { ++lostConnections; }}};

private:
    template <class T>
    static Routine Store(Task<T> task, std::optional<T>& result)
    {
        result = co_await task;
    }
};

} // namespace grellan
