// The process's entry.

int main()
{
    return 0;
}
