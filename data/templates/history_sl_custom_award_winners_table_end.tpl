<tr class="history_total"><td>[%YEARS]</td><td class="history_l">[%TEXT1]</td><td class="history_l">[%TEXT2] [%TEXT3]</td></tr>
</table>
