"""The end-to-end test of the Windows build under wine (tools/test-windows), one job per module."""
