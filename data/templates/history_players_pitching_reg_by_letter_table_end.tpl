<tr class="history_total"><td class="history_l" colspan="17">[%Count]</td></tr>
</table>
