<tr>
<td class="news_picture"><a href="[%URL]#"><img src="[%IMAGE]" width="50" height="50" alt="[%TAGTITLE]" title="[%TAGTITLE]"></a></td>
<td class="news_item"><div class="news_date">[%DATE]</div><div class="news_title">[%TITLE]</div><div class="news_text">[%ARTICLE]</div></td>
</tr>
