<h2>Edit profile dialog</h2>
<p>Change a profile of settings.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
