/*
 * Fills the server's settings from the command line and holds the help text. Parse walks the
 * arguments once and writes straight into the fields, so a repeated flag overrides its earlier
 * value, and the fields set before an error keep their new values. An empty result means success;
 * otherwise the caller gets a message to print.
 */
#include "server/ServerOptions.h"

#include "server/WholeNumber.h"

namespace server {

std::optional<std::string> ServerOptions::Parse(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            help = true;
            continue;
        }
        // This test comes before the flag's name is looked at, so an unknown flag in last place
        // also ends here, hence the double wording.
        if (i + 1 >= args.size()) return "flag '" + flag + "' needs a value (or is unknown)";
        // The next argument is taken whatever it looks like: in "--host --port 1", "--port"
        // becomes the host and "1" is then reported as a flag without a value.
        const std::string& value = args[++i];
        if (flag == "--data") dataDir = value;
        else if (flag == "--host") host = value;
        else if (flag == "--cert") certFile = value;
        else if (flag == "--key") keyFile = value;
        else if (flag == "--port") {
            // The bounds make the later cast to int lossless; "65536", "80x" and an empty text
            // give the error.
            const auto parsed = ParseWholeNumber(value, 0, 65535);
            if (!parsed) return "--port: '" + value + "' is not a port number (0 to 65535)";
            port = static_cast<int>(*parsed);
        } else if (flag == "--threads") {
            const auto parsed = ParseWholeNumber(value, 1, 1024);
            if (!parsed) return "--threads: '" + value + "' is not a count from 1 to 1024";
            threads = static_cast<int>(*parsed);
        } else if (flag == "--rate") {
            const auto parsed = ParseWholeNumber(value, 0, 1000000);
            if (!parsed) return "--rate: '" + value + "' is not a count from 0 to 1000000";
            rate = static_cast<double>(*parsed);
        } else {
            return "unknown flag '" + flag + "'";
        }
    }
    // Tested after the loop because the two flags may come in either order.
    if (certFile.empty() != keyFile.empty()) return "--cert and --key go together";
    return std::nullopt;
}

std::string ServerOptions::Usage() {
    return "usage: brickspire-server [--data DIR] [--host ADDRESS] [--port N] [--cert FILE --key FILE]\n"
           "                         [--threads N] [--rate N]\n"
           "  --data DIR       folder of the database, the certificate and crash reports\n"
           "                   (default ./brickspire-server-data, made when missing)\n"
           "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
           "  --port N         HTTPS port (default 8443; 0 picks a free one)\n"
           "  --cert FILE      PEM certificate chain to serve; without it the server makes a\n"
           "  --key FILE       self-signed one for localhost in DIR at first start\n"
           "  --threads N      request threads (default 64)\n"
           "  --rate N         requests a second one client may make, twice as many in a burst\n"
           "                   (default 20; 0: no limit); past it the answer is 429\n"
           "The first line printed is 'listening on https://HOST:PORT'.\n";
}

} // namespace server
