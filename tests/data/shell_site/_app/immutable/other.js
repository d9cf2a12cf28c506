window.other = 2;
