#include "host/core/Error.h"
#include "host/net/Address.h"
#include "host/net/Http.h"
#include "host/net/Worker.h"
#include "host/platform/Configuration.h"
#include "support/HostTest.h"
#include "support/ScriptedServer.h"
#include "support/TestCertificate.h"

#include <cerrno>
#include <cstring>
#include <curl/curl.h>
#include <fcntl.h>
#include <filesystem>
#include <openssl/pem.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace grellan {

namespace {

using namespace testing;

// While it lives, this thread and the threads that it starts see the system's store of certificate authorities, the
// file and the folder where the HTTP library looks by default, holding one authority alone. The rest of the machine
// sees no change: the store lies over the real one in a mount namespace of the thread's own.
class PrivateSystemStore {
public:
    explicit PrivateSystemStore(const std::string& authorityFile)
    {
        const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
        if (!library->capath || !library->cainfo)
            throw Error("The HTTP library has no store of its own to stand in for");
        _folder = library->capath;
        const std::filesystem::path file = library->cainfo;
        if (file.parent_path() != _folder)
            throw Error("The system's file of authorities lies outside its folder");

        // The folder names each authority by the hash of its subject, as the library looks for it there.
        std::filesystem::copy_file(authorityFile, _store.Path() + "/" + file.filename().string());
        std::filesystem::copy_file(authorityFile,
                                   fmt::format("{}/{:08x}.0", _store.Path(), SubjectHash(authorityFile)));

        _home = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        Check(_home >= 0 && unshare(CLONE_NEWNS) == 0, "a mount namespace");
        // Private, so that nothing mounted here reaches the machine's own namespace.
        Check(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "private mounts");
        Check(mount(_store.Path().c_str(), _folder.c_str(), nullptr, MS_BIND, nullptr) == 0, "the store");
    }
    PrivateSystemStore(const PrivateSystemStore&) = delete;
    PrivateSystemStore& operator=(const PrivateSystemStore&) = delete;
    ~PrivateSystemStore()
    {
        umount2(_folder.c_str(), MNT_DETACH);
        if (setns(_home, CLONE_NEWNS) != 0)
            ADD_FAILURE() << "The thread stays in its own mount namespace: " << std::strerror(errno);
        close(_home);
    }

private:
    static void Check(bool done, std::string_view step)
    {
        if (!done)
            throw Error("No private store of authorities, for want of {}: {}", step, std::strerror(errno));
    }

    static unsigned long SubjectHash(const std::string& certificateFile)
    {
        FILE* const file = std::fopen(certificateFile.c_str(), "r");
        X509* const certificate = file ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
        const unsigned long hash = certificate ? X509_subject_name_hash(certificate) : 0;
        X509_free(certificate);
        if (file)
            std::fclose(file);
        return hash;
    }

    TemporaryFolder _store;
    std::string _folder;
    int _home = -1;
};

class TrustedCertificates : public HostTest {
protected:
    TrustedCertificates() { WaitForThread::SetPatience(std::chrono::seconds(20)); }

    HttpResponse Fetch(const ScriptedServer& server) { return Fetch(server.Url("/page")); }
    HttpResponse Fetch(std::string url)
    {
        std::optional<HttpResponse> answer;
        StartRoutine(this, Send(std::move(url), answer));
        while (!answer)
            Frames();
        return *answer;
    }

private:
    static Routine Send(std::string url, std::optional<HttpResponse>& answer)
    {
        HttpRequest request{.url = std::move(url)};
        answer = co_await Http::Send(std::move(request));
    }
};

// The setting names the authorities of a server of the player's own; any other, the system's included, vouches for
// nobody then.
TEST_F(TrustedCertificates, StandInPlaceOfTheSystemsWhenTheSettingNamesThem)
{
    const TestCertificate systems("System authority"), named("Named authority");
    ScriptedServer bySystem("127.0.0.1", &systems.Files()), byNamed("127.0.0.1", &named.Files());
    const PrivateSystemStore store(systems.Files().certificateFile);

    // Without the setting the system's store is used, and it vouches for its server.
    EXPECT_TRUE(Fetch(bySystem).Succeeded());
    EXPECT_EQ(Fetch(byNamed).result, HttpResult::ConnectionError);

    Configuration::Set("TrustedCertificates", named.Files().certificateFile);
    EXPECT_TRUE(Fetch(byNamed).Succeeded());
    const HttpResponse refused = Fetch(bySystem);
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_THAT(refused.error, HasSubstr("certificate"));
}

// The requests go where the reading says, encrypted where it says https, and straight to this machine where it says
// loopback; elsewhere they go through the proxy, which sees the host that the reading named.
TEST_F(TrustedCertificates, LetTheRequestsGoWhereTheAddressIsRead)
{
    const TestCertificate certificate;
    ScriptedServer secure("127.0.0.1", &certificate.Files()), plain, proxy;
    Configuration::Set("TrustedCertificates", certificate.Files().certificateFile);
    const std::string securePort = secure.Url().substr(secure.Url().rfind(':'));
    const std::string plainPort = plain.Url().substr(plain.Url().rfind(':'));
    unsetenv("no_proxy");
    setenv("http_proxy", proxy.Url().c_str(), 1);

    for (const std::string& url : {"https:/127.0.0.1" + securePort + "/one", "https:///127.0.0.1" + securePort + "/two",
                                   "HTTPS://127.0.0.1" + securePort + "/three"}) {
        SCOPED_TRACE(url);
        ASSERT_TRUE(Address::Read(url).value().IsSecure());
        EXPECT_TRUE(Fetch(url).Succeeded());
    }
    EXPECT_THAT(secure.Requests(), SizeIs(3));

    for (const std::string& url : {"http://0x7f.1" + plainPort + "/one", "http://GAME.localhost" + plainPort + "/two",
                                   "http:/[::ffff:127.0.0.1]" + plainPort + "/three"}) {
        SCOPED_TRACE(url);
        if (Address::Read(url).value().IsLoopback()) {
            EXPECT_TRUE(Fetch(url).Succeeded());
        }
    }
    EXPECT_THAT(plain.Requests(), SizeIs(2));

    for (const std::string url : {"http:/dwh.example/one", "http://127.0.0.1.example/two", "http://localhost./three",
                                  "http://127.0.0.1@dwh.example/four"}) {
        SCOPED_TRACE(url);
        ASSERT_FALSE(Address::Read(url).value().IsLoopback());
        Fetch(url);
    }
    unsetenv("http_proxy");
    std::vector<std::string> hosts;
    for (const auto& request : proxy.Requests())
        hosts.push_back(request.headers.at("Host"));
    EXPECT_THAT(hosts, ElementsAre("dwh.example", "127.0.0.1.example", "localhost.", "dwh.example"));
}

} // namespace

} // namespace grellan
