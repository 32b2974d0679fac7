/* Watches an X display for the first window mapped on it and prints the wall
 * clock at that moment, in nanoseconds since the epoch: "ready" once it is
 * watching, then "mapped <ns>". The start-up measurement runs it beside each
 * program under Xvfb, so "start to window mapped" is read off the display
 * server itself, the same way for every program and without its help. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <xcb/xcb.h>

int main(void) {
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "map_watch: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        fprintf(stderr, "map_watch: cannot watch the root window (error %d)\n", error->error_code);
        free(error);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    int status = 1;
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        const int mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
        if (mapped) {
            struct timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            printf("mapped %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            status = 0;
            break;
        }
    }
    xcb_disconnect(connection);
    return status;
}
