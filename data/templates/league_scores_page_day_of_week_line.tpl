<td class="strip_day">[%DAY_OF_WEEK]</td>
