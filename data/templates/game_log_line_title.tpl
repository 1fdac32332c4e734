<tr class="head"><td colspan="2"><b>[%TITLE]</b></td></tr>
