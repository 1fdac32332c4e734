<tr><td class="history_half">[%DIV1]</td><td class="history_half">[%DIV2]</td></tr>
