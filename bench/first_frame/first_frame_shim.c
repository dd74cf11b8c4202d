/* Preloaded into the program under Xvfb: at the first xcb_shm_put_image (the
 * first frame Qt's backing store sends to the X server) it writes the
 * CLOCK_REALTIME in nanoseconds to the file named by KELMORA_FIRST_FRAME_FILE,
 * then passes the call on. With KELMORA_FIRST_FRAME_EXIT set the process ends
 * right after that first frame, so that a profiler sees the start alone:
 *   KELMORA_FIRST_FRAME_EXIT=1 LD_PRELOAD=shim.so perf record -g build/bin/kelmora */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct {
  unsigned int sequence;
} cookie_t;

typedef cookie_t (*put_image_fn)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                 uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                                 uint32_t, uint32_t);

static int seen = 0;

cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                           uint16_t total_height, uint16_t src_x, uint16_t src_y,
                           uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                           uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset) {
  if (!seen) {
    seen = 1;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("KELMORA_FIRST_FRAME_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
      fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
      fclose(out);
    }
  }
  /* Qt's platform plugin loads libxcb-shm locally: not in the global scope
   * that RTLD_NEXT searches, so ask the library itself. */
  static put_image_fn real = NULL;
  if (!real) {
    void* library = dlopen("libxcb-shm.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library) real = (put_image_fn)dlsym(library, "xcb_shm_put_image");
    if (!real) abort();
  }
  cookie_t cookie = real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                         src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
  if (getenv("KELMORA_FIRST_FRAME_EXIT")) _exit(0);
  return cookie;
}
