// The one place the stb image coder's implementation is compiled; elsewhere include <stb/stb_image.h> and
// <stb/stb_image_write.h> without the implementation macros. Only PNG and JPEG are read: those are the formats
// images arrive in, and every other decoder would be attack surface for data from outside.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
