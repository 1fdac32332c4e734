<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_manager_news_page.manager_notes.tpl</span>
