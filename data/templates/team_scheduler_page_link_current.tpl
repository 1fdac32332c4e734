<b>[%MONTH_STRING]</b>
