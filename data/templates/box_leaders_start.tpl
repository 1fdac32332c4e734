<table class="leaders">
<tr class="head"><td colspan="3"><b>[%TITLE]</b></td></tr>
<tr><td class="photo"><img src="[%IMAGE]" width="50" height="60" alt="[%CATEGORY]"></td><td colspan="2"><table class="leader_lines">[%LINE1][%LINE2][%LINE3][%LINE4][%LINE5]</table></td></tr>
</table>
