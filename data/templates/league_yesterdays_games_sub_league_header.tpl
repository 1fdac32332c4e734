<tr class="subhead"><td colspan="3">[%SUBLEAGUE_TITLE]</td></tr>
