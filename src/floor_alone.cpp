// Links every object of one floor with nothing but the floors below it: the
// build fails here when that floor reaches above itself. Never run.

int main()
{
    return 0;
}
