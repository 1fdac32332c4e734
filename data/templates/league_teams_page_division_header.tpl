<tr class="subhead"><td colspan="3">[%DIVISION_TITLE]</td></tr>
