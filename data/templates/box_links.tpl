<table class="side_box">
<tr class="head"><td colspan="2">[%TITLE]</td></tr>
[%LINES_LINKS]
</table>
