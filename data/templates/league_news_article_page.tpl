<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME]</b> - <a href="../leagues/league_[%LEAGUE_ID]_home.html">Home</a></div>
<table class="news_article">
<tr>
<td class="news_picture"><a href="[%URL]#"><img src="[%IMAGE]" width="90" height="90" alt="[%TAGTITLE]" title="[%TAGTITLE]"></a></td>
<td class="news_item"><div class="news_date">[%DATE]</div><div class="news_title">[%TITLE]</div><div class="news_text">[%ARTICLE]</div>
<div class="share_links"><a href="[%FACEBOOK_URL]">Share</a> <a href="[%TWITTER_URL]">Share a short note</a></div></td>
</tr>
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
