<tr class="[%CLASS]"><td class="history_l">[%Text1]</td><td class="history_l">[%Text2]</td></tr>
