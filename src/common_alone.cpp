// Links every object of src/common and nothing above it: the build fails here
// when common reaches into the shell or an area. Never run.

int main()
{
    return 0;
}
