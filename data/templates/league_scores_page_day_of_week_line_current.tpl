<td class="strip_day strip_current">[%DAY_OF_WEEK]</td>
