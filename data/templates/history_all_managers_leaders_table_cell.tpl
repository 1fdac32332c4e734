<td class="history_box">[%BOX]</td>
