<h2>Manager News: manager news</h2>
<p>The messages sent to you: news, offers and answers. Open one to read it and answer it.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
