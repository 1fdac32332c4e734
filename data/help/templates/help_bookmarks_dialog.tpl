<h2>Bookmarks dialog</h2>
<p>Keep the pages you open often; F2 to F10 open the first nine.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
