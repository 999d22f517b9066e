"""How wide the ink of a line of text is: the groups of columns with a dark pixel in a picture, for
telling whether a caption's letters were drawn at all."""


def read_ppm(data):
    """A binary PPM (P6, 8 bits) -> (width, height, RGB bytes)."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    magic, width, height, depth = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or depth != 255:
        raise ValueError(f"not an 8-bit binary PPM: {magic!r}, depth {depth}")
    pixels = data[position + 1:]  # one whitespace byte ends the header
    return width, height, pixels


def ink_widths(width, height, pixels, darkest_sum=270, largest_gap=8):
    """The widths of the groups of columns holding a pixel whose R+G+B is below darkest_sum; columns
    less than largest_gap apart belong to one group (the letters of one caption)."""
    def dark(x):
        return any(sum(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) < darkest_sum for y in range(height))

    groups = []
    for x in filter(dark, range(width)):
        if groups and x - groups[-1][1] <= largest_gap:
            groups[-1][1] = x
        else:
            groups.append([x, x])
    return [last - first + 1 for first, last in groups]
