/*
 * Turns an OpenFailure into one sentence for the user, with the wording chosen by kind. The
 * Permission case names the group and the command to join it only when a group is known.
 */
#include "link/open_failure.h"

std::string DescribeOpenFailure(const OpenFailure& f) {
    switch (f.kind) {
    case OpenFailure::Kind::Missing:
        return f.device + " is not there: the programming cable is unplugged or the port name is wrong.";
    case OpenFailure::Kind::Permission:
        if (!f.group.empty())
            return "No permission to use " + f.device + ": join the group \"" + f.group +
                   "\" (sudo usermod -aG " + f.group + " $USER), then log out and log in again.";
        return "No permission to use " + f.device + ".";
    case OpenFailure::Kind::Busy:
        return f.device + " is in use by another program: close that program and try again.";
    case OpenFailure::Kind::Other: break;
    }
    // Kind Other falls back to the system's own text, or to a bare sentence when there is none.
    if (f.systemText.empty()) return f.device + " cannot be opened.";
    return f.device + ": " + f.systemText;
}
