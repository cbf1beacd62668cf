// libmpv is opened when the player first needs it rather than linked to the
// program: linking it maps some two hundred libraries (the codecs and their
// own dependencies) before main() runs, which was most of the start-up time.
// Every function of mpv's client and render API is defined here with its own
// name and forwards to the library's, so the player's code calls mpv as usual.
#include "platform/media/MpvLibrary.h"

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/stream_cb.h>

#include <string>

#include "platform/media/LazyLibrary.h"

namespace {

// The library of the client API this was built against (its major version is
// the library's).
void* library() {
#ifdef _WIN32
  static const std::string name = "libmpv-" + std::to_string(MPV_CLIENT_API_VERSION >> 16) + ".dll";
  static void* const handle = media::detail::openLibrary({name.c_str(), "mpv-2.dll"});
#else
  // The major version is in the upper 16 bits: 0x20001, for 2.1, gives "libmpv.so.2". The plain
  // name is the second choice.
  static const std::string name = "libmpv.so." + std::to_string(MPV_CLIENT_API_VERSION >> 16);
  // A static local is set once, even when several threads come here first together. A null result
  // is kept as well, so a library installed later is not found until the program starts again.
  static void* const handle = media::detail::openLibrary({name.c_str(), "libmpv.so"});
#endif
  return handle;
}

// mpv_create's null, without the library, is what the player checks first.
template <auto Self, typename... A>
auto call(const char* name, A... args) {
  // `library` is passed as a function, not as its result, so that defining the wrappers opens
  // nothing. Self, the wrapper's own address, gives each function an instantiation of its own,
  // even where two share a signature. The name is a plain string the compiler cannot check against
  // Self: the two must be changed together.
  return media::detail::forward<library, Self>(name, args...);
}

}  // namespace

namespace media {

// Opens the library if nothing has yet; later calls only report the result of that first attempt.
bool loadMpvLibrary() { return library() != nullptr; }

}  // namespace media

extern "C" {
// The version of the library found at run time, which may differ from the MPV_CLIENT_API_VERSION
// this was compiled with. These definitions have C linkage and mpv's headers are included above,
// so a signature that departs from the header's does not compile.
unsigned long mpv_client_api_version(void) { return call<&mpv_client_api_version>("mpv_client_api_version"); }
const char* mpv_error_string(int error) { return call<&mpv_error_string>("mpv_error_string", error); }
// For memory mpv allocated, such as the strings of mpv_get_property_string: it must go back to the
// library that made it, not to free() or delete.
void mpv_free(void* data) { return call<&mpv_free>("mpv_free", data); }
const char* mpv_client_name(mpv_handle* ctx) { return call<&mpv_client_name>("mpv_client_name", ctx); }
int64_t mpv_client_id(mpv_handle* ctx) { return call<&mpv_client_id>("mpv_client_id", ctx); }
mpv_handle* mpv_create(void) { return call<&mpv_create>("mpv_create"); }
int mpv_initialize(mpv_handle* ctx) { return call<&mpv_initialize>("mpv_initialize", ctx); }
void mpv_destroy(mpv_handle* ctx) { return call<&mpv_destroy>("mpv_destroy", ctx); }
// Ends the core for its other clients too, whereas mpv_destroy gives up just this handle.
void mpv_terminate_destroy(mpv_handle* ctx) {
  return call<&mpv_terminate_destroy>("mpv_terminate_destroy", ctx);
}
mpv_handle* mpv_create_client(mpv_handle* ctx, const char* name) {
  return call<&mpv_create_client>("mpv_create_client", ctx, name);
}
// A weak client does not keep the core alive once the other handles are gone.
mpv_handle* mpv_create_weak_client(mpv_handle* ctx, const char* name) {
  return call<&mpv_create_weak_client>("mpv_create_weak_client", ctx, name);
}
int mpv_load_config_file(mpv_handle* ctx, const char* filename) {
  return call<&mpv_load_config_file>("mpv_load_config_file", ctx, filename);
}
int64_t mpv_get_time_us(mpv_handle* ctx) { return call<&mpv_get_time_us>("mpv_get_time_us", ctx); }
// For nodes that mpv filled in, such as a command's result. Nodes built by the caller, like those
// on the stack in loadFileAsync(), must not be given to it.
void mpv_free_node_contents(mpv_node* node) {
  return call<&mpv_free_node_contents>("mpv_free_node_contents", node);
}
int mpv_set_option(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
  return call<&mpv_set_option>("mpv_set_option", ctx, name, format, data);
}
int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
  return call<&mpv_set_option_string>("mpv_set_option_string", ctx, name, data);
}
// `args` is an array ended by a null pointer, with each argument a string of its own, so that a
// path with spaces or quotes needs no escaping as it would in mpv_command_string.
int mpv_command(mpv_handle* ctx, const char** args) { return call<&mpv_command>("mpv_command", ctx, args); }
int mpv_command_node(mpv_handle* ctx, mpv_node* args, mpv_node* result) {
  return call<&mpv_command_node>("mpv_command_node", ctx, args, result);
}
int mpv_command_ret(mpv_handle* ctx, const char** args, mpv_node* result) {
  return call<&mpv_command_ret>("mpv_command_ret", ctx, args, result);
}
int mpv_command_string(mpv_handle* ctx, const char* args) {
  return call<&mpv_command_string>("mpv_command_string", ctx, args);
}
int mpv_command_async(mpv_handle* ctx, uint64_t reply_userdata, const char** args) {
  return call<&mpv_command_async>("mpv_command_async", ctx, reply_userdata, args);
}
// loadFileAsync() sends its command through here. The node tree is passed on by pointer, uncopied
// by the wrapper, so it has to live until the call returns.
int mpv_command_node_async(mpv_handle* ctx, uint64_t reply_userdata, mpv_node* args) {
  return call<&mpv_command_node_async>("mpv_command_node_async", ctx, reply_userdata, args);
}
void mpv_abort_async_command(mpv_handle* ctx, uint64_t reply_userdata) {
  return call<&mpv_abort_async_command>("mpv_abort_async_command", ctx, reply_userdata);
}
int mpv_set_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
  return call<&mpv_set_property>("mpv_set_property", ctx, name, format, data);
}
int mpv_set_property_string(mpv_handle* ctx, const char* name, const char* data) {
  return call<&mpv_set_property_string>("mpv_set_property_string", ctx, name, data);
}
// allowNetwork() uses this with a reply id of 0, so its replies cannot be told apart by their id.
int mpv_set_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name, mpv_format format,
                           void* data) {
  return call<&mpv_set_property_async>("mpv_set_property_async", ctx, reply_userdata, name, format, data);
}
int mpv_get_property(mpv_handle* ctx, const char* name, mpv_format format, void* data) {
  return call<&mpv_get_property>("mpv_get_property", ctx, name, format, data);
}
// The caller owns the string returned and releases it with mpv_free; null means the property could
// not be read.
char* mpv_get_property_string(mpv_handle* ctx, const char* name) {
  return call<&mpv_get_property_string>("mpv_get_property_string", ctx, name);
}
char* mpv_get_property_osd_string(mpv_handle* ctx, const char* name) {
  return call<&mpv_get_property_osd_string>("mpv_get_property_osd_string", ctx, name);
}
int mpv_get_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name, mpv_format format) {
  return call<&mpv_get_property_async>("mpv_get_property_async", ctx, reply_userdata, name, format);
}
int mpv_observe_property(mpv_handle* mpv, uint64_t reply_userdata, const char* name, mpv_format format) {
  return call<&mpv_observe_property>("mpv_observe_property", mpv, reply_userdata, name, format);
}
// Goes by the id given at mpv_observe_property, not by name: properties observed under one id are
// dropped together.
int mpv_unobserve_property(mpv_handle* mpv, uint64_t registered_reply_userdata) {
  return call<&mpv_unobserve_property>("mpv_unobserve_property", mpv, registered_reply_userdata);
}
const char* mpv_event_name(mpv_event_id event) { return call<&mpv_event_name>("mpv_event_name", event); }
// The target comes first, the event second. The node filled in needs mpv_free_node_contents
// afterwards.
int mpv_event_to_node(mpv_node* dst, mpv_event* src) {
  return call<&mpv_event_to_node>("mpv_event_to_node", dst, src);
}
int mpv_request_event(mpv_handle* ctx, mpv_event_id event, int enable) {
  return call<&mpv_request_event>("mpv_request_event", ctx, event, enable);
}
int mpv_request_log_messages(mpv_handle* ctx, const char* min_level) {
  return call<&mpv_request_log_messages>("mpv_request_log_messages", ctx, min_level);
}
// The event belongs to the handle and holds until the next call here on the same handle, so what
// is needed later must be copied out. A timeout of 0 returns at once, a negative one waits without
// limit.
mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
  return call<&mpv_wait_event>("mpv_wait_event", ctx, timeout);
}
void mpv_wakeup(mpv_handle* ctx) { return call<&mpv_wakeup>("mpv_wakeup", ctx); }
// The callback may run on one of mpv's own threads and must not call mpv itself; it should only
// wake the thread that reads the events.
void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void* d), void* d) {
  return call<&mpv_set_wakeup_callback>("mpv_set_wakeup_callback", ctx, cb, d);
}
void mpv_wait_async_requests(mpv_handle* ctx) {
  return call<&mpv_wait_async_requests>("mpv_wait_async_requests", ctx);
}
int mpv_hook_add(mpv_handle* ctx, uint64_t reply_userdata, const char* name, int priority) {
  return call<&mpv_hook_add>("mpv_hook_add", ctx, reply_userdata, name, priority);
}
// `id` is the one carried by the hook's event, not the reply_userdata of mpv_hook_add. Until this
// is called mpv stays held at the hook.
int mpv_hook_continue(mpv_handle* ctx, uint64_t id) {
  return call<&mpv_hook_continue>("mpv_hook_continue", ctx, id);
}
int mpv_get_wakeup_pipe(mpv_handle* ctx) { return call<&mpv_get_wakeup_pipe>("mpv_get_wakeup_pipe", ctx); }
int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
  return call<&mpv_render_context_create>("mpv_render_context_create", res, mpv, params);
}
// The parameter goes by value, but it is just a type and a pointer: the data behind it stays the
// caller's.
int mpv_render_context_set_parameter(mpv_render_context* ctx, mpv_render_param param) {
  return call<&mpv_render_context_set_parameter>("mpv_render_context_set_parameter", ctx, param);
}
int mpv_render_context_get_info(mpv_render_context* ctx, mpv_render_param param) {
  return call<&mpv_render_context_get_info>("mpv_render_context_get_info", ctx, param);
}
// As with the wakeup callback, mpv must not be called from inside this one; it signals that
// mpv_render_context_update is due on the rendering side.
void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback,
                                            void* callback_ctx) {
  return call<&mpv_render_context_set_update_callback>("mpv_render_context_set_update_callback", ctx,
                                                       callback, callback_ctx);
}
uint64_t mpv_render_context_update(mpv_render_context* ctx) {
  return call<&mpv_render_context_update>("mpv_render_context_update", ctx);
}
// `params` is an array ended by an entry of type 0, as for mpv_render_context_create.
int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
  return call<&mpv_render_context_render>("mpv_render_context_render", ctx, params);
}
void mpv_render_context_report_swap(mpv_render_context* ctx) {
  return call<&mpv_render_context_report_swap>("mpv_render_context_report_swap", ctx);
}
// Must come before the mpv handle the context was made from is destroyed.
void mpv_render_context_free(mpv_render_context* ctx) {
  return call<&mpv_render_context_free>("mpv_render_context_free", ctx);
}
// addMidiProtocol() registers its stream here. mpv keeps open_fn and calls it later, on a thread
// of its own, once an address with that protocol is loaded.
int mpv_stream_cb_add_ro(mpv_handle* ctx, const char* protocol, void* user_data,
                         mpv_stream_cb_open_ro_fn open_fn) {
  return call<&mpv_stream_cb_add_ro>("mpv_stream_cb_add_ro", ctx, protocol, user_data, open_fn);
}
}
